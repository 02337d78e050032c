#pragma once

#include <string>

#include "engage/ads/AdSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace orbitra {

struct TitleIds {
  std::string dev = "ORBITRA-DEV";
  std::string production = "ORBITRA";
  std::string stagging = "ORBITRA-STAGGING";

  ORBITRA_RECORD(dev, production, stagging)
};

/// Where the game sends the player. Only https links are opened.
struct LinkSettings {
  std::string privacyPolicy = "https://orbitra.example.com/privacy";
  /// The game's package is appended.
  std::string storePagePrefix = "https://store.example.com/apps/details?id=";
  std::string appStoreId;
  /// What the share buttons of the score pages point to.
  std::string gamePage = "https://orbitra.example.com/";
  std::string supportMail = "support@example.com";
  std::string designerMail = "design@example.com";
  /// Invitations lead to this host, and are taken only from it and from the short links' own.
  std::string referralHost = "orbitra.example.com";
  std::string shortLinkPrefix = "https://go.example.com";
  /// The picture in an invitation's preview.
  std::string logo = "https://orbitra.example.com/logo.png";

  ORBITRA_RECORD(privacyPolicy, storePagePrefix, appStoreId, gamePage, supportMail, designerMail, referralHost,
                 shortLinkPrefix, logo)
};

struct BackendSettings {
  /// Where the backend is: https, or http on this machine. Empty: the local backend, inside the game's own process.
  std::string url;
  /// The files that the local backend makes its title data from. Empty: those that ship with the game.
  std::string contentFolder;
  /// The social network's picture service: an https address that ends in "/". Empty: built-in avatars only.
  std::string pictureUrl;
  /// The account of the login by custom id.
  std::string customId;
  /// With the connection type "Stagging", plays the levels that the backend serves.
  bool testLevels = false;

  ORBITRA_RECORD(url, contentFolder, pictureUrl, customId, testLevels)
};

/// Every value of a deployment, as `settings.json` holds them. The defaults give a whole game with no file at all.
struct Settings {
  /// Keeps the developer log on and enables the debug keys and overlays.
  bool debug = false;
  /// Plays as if there were no network, except where a real connection is asked for.
  bool playOffline = false;
  /// Plays as if there were no network at all.
  bool noInternet = false;

  /// "Dev", "Production" or "Stagging": chooses the backend title and the folder of the player's files.
  std::string connectionType = "Production";
  TitleIds titleIds;
  BackendSettings backend;
  /// The 32 characters that protect the player's files and the backend's content. `ORBITRA_CONTENT_KEY` goes before it;
  /// with neither, a key is drawn at the first start and kept in the data folder.
  std::string contentKey;
  /// Removes the stored copies of levels, maps and tuning at the next start, once.
  bool removeStoredContentOnce = false;

  /// Takes the cannons' thumbnails from the bundles in `assets/Android/` that the catalogue names.
  bool thumbnailBundles = false;

  /// A page that is fetched once at the start, to log whether the internet answers. Empty: the backend's `url`.
  std::string probeUrl;
  /// Where session logs are posted. Empty: nowhere.
  std::string logServerUrl;
  LinkSettings links;
  AdSettings ads;

  ORBITRA_RECORD(debug, playOffline, noInternet, connectionType, titleIds, backend, contentKey, removeStoredContentOnce,
                 thumbnailBundles, probeUrl, logServerUrl, links, ads)
};

/// `$XDG_CONFIG_HOME/orbitra/settings.json`.
Path DefaultSettingsFile();
/// `$XDG_DATA_HOME/orbitra`.
Path DefaultDataFolder();

/// A failure names the file and the fault.
Result<Settings> LoadSettings(const Path& file);

}  // namespace orbitra
