#include "shared/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <charconv>
#include <cmath>
#include <limits>

#include "shared/AppPaths.h"
#include "shared/FileSave.h"

namespace Preferences {
namespace {

std::string Key(const QString& name) { return name.toStdString(); }

// The leading number of a piece of compact JSON text, truncated toward zero;
// 0 when the piece does not begin with a number.
qint64 LeadingInteger(std::string_view piece) {
  double value = 0;
  const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (result.ec == std::errc::invalid_argument || std::isnan(value)) return 0;
  constexpr double kLimit = 9223372036854775807.0;
  if (value >= kLimit) return std::numeric_limits<qint64>::max();
  if (value <= -kLimit) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(std::trunc(value));
}

// Whether the JSON text nests arrays and objects deeper than limit. Brackets
// inside strings do not count. Copying or printing a document recurses once
// per level, so a file nested thousands deep would exhaust the stack later.
bool NestsDeeperThan(const QByteArray& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Removes the first occurrence of c, once.
void EraseFirst(std::string& text, char c) {
  const auto at = text.find(c);
  if (at != std::string::npos) text.erase(at, 1);
}

}  // namespace

PreferenceNotFoundException::PreferenceNotFoundException(const QString& name)
    : std::runtime_error(
          ("Preference value '" + name + "' does not exist.").toStdString()) {}

PreferenceStore::PreferenceStore(const QString& appName) : mAppName(appName) {}

QString PreferenceStore::ComputeFile() {
  // The support folder is named after the executable, as is the store.
  const QDir folder(AppPaths::ApplicationSupportFolder());
  return folder.filePath(mAppName + QStringLiteral(".pref"));
}

bool PreferenceStore::Load() {
  mPrefsFile = ComputeFile();
  QFile file(mPrefsFile);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = file.readAll().trimmed();
  file.close();
  if (text.isEmpty()) {
    mPrefs = Json::object();
    return true;
  }
  if (NestsDeeperThan(text, kMaxDepth)) return false;
  Json parsed = Json::parse(text.constData(), text.constData() + text.size(), nullptr,
                            /*allow_exceptions=*/false);
  // A document that is not one object holds no preferences: treat it like a
  // file that is not JSON, so the defaults apply and the next save mends it.
  if (parsed.is_discarded() || !parsed.is_object()) return false;
  mPrefs = std::move(parsed);
  return true;
}

bool PreferenceStore::Save() {
  if (mPrefsFile.isEmpty()) return false;
  const std::string text =
      mPrefs.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // A crash or a full disk while writing leaves the previous file in place.
  return FileSave::WriteAll(mPrefsFile, QByteArray::fromStdString(text)).isEmpty();
}

const PreferenceStore::Json& PreferenceStore::Get(const QString& name) const {
  const auto it = mPrefs.find(Key(name));
  if (it == mPrefs.end()) throw PreferenceNotFoundException(name);
  return *it;
}

void PreferenceStore::Set(const QString& name, Json value) {
  mPrefs[Key(name)] = std::move(value);
}

bool PreferenceStore::Has(const QString& name) const {
  return mPrefs.contains(Key(name));
}

void PreferenceStore::Remove() {
  mPrefsFile = ComputeFile();
  if (QFile::exists(mPrefsFile)) QFile::remove(mPrefsFile);
}

std::vector<qint64> PreferenceStore::GetArrayInteger(const QString& name) const {
  const Json& value = Get(name);
  if (!value.is_array() && !value.is_object())
    throw std::domain_error(
        ("Preference value '" + name + "' is not an array.").toStdString());
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  EraseFirst(text, '[');
  EraseFirst(text, ']');
  std::vector<qint64> numbers;
  if (text.empty()) return numbers;  // an empty array holds no number
  std::string_view rest(text);
  while (true) {
    const auto comma = rest.find(',');
    numbers.push_back(LeadingInteger(rest.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return numbers;
}

void PreferenceStore::SetArrayInteger(const QString& name,
                                      const std::vector<qint64>& values) {
  Set(name, Json(values));
}

}  // namespace Preferences
