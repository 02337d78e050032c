/*
 * Encodes a whole clip in memory and only then opens the file, so a failed encoding leaves an
 * existing file untouched. Header packets go first, then the samples in chunks; each chunk is
 * drained from blocks to packets to pages, which collect in one string. An Encoder serves a single
 * clip, because encoding ends its stream.
 */
#include "OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace orbitra::synth {
namespace {

constexpr float kQuality = 0.5f;
constexpr std::size_t kChunkSamples = 4096;
/// Fixed, so that the same recipe gives the same file.
constexpr int kStreamSerial = 1;

class Encoder {
 public:
  // Each libvorbis state is built on the one before it, so this order is fixed, and the destructor
  // clears them in reverse.
  explicit Encoder(std::size_t channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the encoder refuses this format");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
  }
  // The library structs own memory through raw pointers, so a copy would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  std::string Encode(const Clip& clip) {
    AddHeaders();
    const std::size_t length = clip.front().size();
    for (std::size_t start = 0; start < length; start += kChunkSamples) {
      // The last chunk takes what is left: 10000 samples go in as 4096, 4096 and 1808.
      const auto count = static_cast<int>(std::min(kChunkSamples, length - start));
      float** buffer = vorbis_analysis_buffer(&state_, count);
      // The library hands out one array for each channel, and the increment moves on to the next.
      // Every channel must be as long as the first.
      for (const Samples& channel : clip) std::copy_n(&channel[start], count, *buffer++);
      Submit(count);
    }
    Submit(0);
    AddPages(ogg_stream_flush);
    return bytes_;
  }

 private:
  void AddHeaders() {
    vorbis_comment noComment{};
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &noComment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing ends the page here, as Vorbis requires the audio to begin on a fresh one.
    AddPages(ogg_stream_flush);
  }

  /// A count of 0 ends the stream.
  void Submit(int count) {
    vorbis_analysis_wrote(&state_, count);
    // The encoder buffers its input, so one chunk may yield no block or several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
      AddPages(ogg_stream_pageout);
    }
  }

  // Pageout gives a page once enough data has gathered; flush also gives a partly filled one.
  void AddPages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; takePage(&stream_, &page) != 0;) {
      bytes_.append(page.header, page.header + page.header_len);
      bytes_.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

void WriteOggFile(const std::filesystem::path& file, const Clip& clip) {
  const std::string bytes = Encoder(clip.size()).Encode(clip);
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the test brings out write errors that the stream's destructor would swallow.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace orbitra::synth
