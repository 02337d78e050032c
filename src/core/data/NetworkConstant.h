#pragma once

#include <string>

#include "platform/storage/Preferences.h"

namespace orbitra {

/// What the backend and the feedback mails are told about this device and this build.
struct NetworkConstant {
  /// The guest's credential: never log or show it.
  static std::string GetDeviceID();
  /// The platform as the backend's content keys spell it.
  static std::string GetPlatfrom() { return "android"; }
  static int GetPlatfromCode() { return 2; }
  /// `CurrentVersion` with one decimal.
  static std::string GetVersionNumber();
  /// As in "1.4.12": with the version code.
  static std::string FullVersion() { return GetVersionNumber() + "." + std::to_string(GetVersionCode); }
  static std::string VersionLabel() { return "Version : v" + FullVersion(); }
  static std::string GetFeedbackType() { return " Android Feedback"; }
  static std::string GetProjectName();
  static std::string GetPackageName() { return CurrPackageName; }
  static std::string GetAppleID() { return currAppleId; }

  static constexpr TextPreference AccessToken{"AccessToken"};
  static constexpr const char* feedbackDescription = "\nPlease write below your feedback / issue:\n";

  /// Set at launch from the app's version: its first two numbers as major.minor, its package and its code.
  static float& CurrentVersion;
  static std::string& CurrPackageName;
  static int& GetVersionCode;

  /// Set at launch from the settings.
  static std::string& currAppleId;
  static std::string& emailID;
  static std::string& DesignerEmailID;
};

}  // namespace orbitra
