// Turns one sound recipe into an Ogg Vorbis clip. The build runs it for every file in assets/sounds/clips.

#include <exception>
#include <iostream>

#include "Mix.h"
#include "OggFile.h"
#include "Recipe.h"

int main(int argc, char** argv) {
  using namespace orbitra::synth;

  if (argc != 4) {
    std::cerr << "usage: orbitra-synth INSTRUMENTS.json RECIPE.json CLIP.ogg\n";
    return 2;
  }
  const char* instruments = argv[1];
  const char* recipe = argv[2];
  const char* clip = argv[3];
  try {
    WriteOggFile(clip, Mix(LoadRecipe(recipe, instruments)));
  } catch (const std::exception& error) {
    std::cerr << recipe << ": error: " << error.what() << '\n';
    return 1;
  }
}
