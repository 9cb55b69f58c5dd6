#pragma once

#include <QString>
#include <QtGlobal>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace Preferences {

// Raised when a preference is read that the store does not hold. Readers ask
// Has() first; this only reaches code that did not.
class PreferenceNotFoundException : public std::runtime_error {
 public:
  explicit PreferenceNotFoundException(const QString& name);
  QString Message() const { return QString::fromUtf8(what()); }
};

// A key-value store of settings kept as one JSON object and persisted in the
// file "<name>.pref" of the application-support folder. It knows nothing of
// the individual settings. Members keep the order in which they were first
// set or read, so the file reads the same from one run to the next.
class PreferenceStore {
 public:
  using Json = nlohmann::ordered_json;

  explicit PreferenceStore(const QString& appName);

  // Arrays and objects nested deeper than this make a file unreadable.
  static constexpr int kMaxDepth = 64;

  // Reads the file into the document. False when the file is missing, cannot
  // be read, is not JSON, nests deeper than kMaxDepth or does not hold an
  // object; the document then keeps what it held. Text that is empty after trimming loads
  // as {}.
  bool Load();

  // Writes the whole document pretty-printed to the file fixed by the last
  // Load() or Remove(), through a temporary file renamed into place. False
  // when no file was fixed yet or writing failed.
  bool Save();

  // The value stored under the name; throws PreferenceNotFoundException when
  // absent.
  const Json& Get(const QString& name) const;
  void Set(const QString& name, Json value);
  bool Has(const QString& name) const;

  // Deletes the file (the folder and the members in memory stay).
  void Remove();

  // The numbers of the array stored under the name, each truncated toward
  // zero; a piece that is no number gives 0. Throws
  // PreferenceNotFoundException when absent and std::domain_error when the
  // value is neither an array nor an object.
  std::vector<qint64> GetArrayInteger(const QString& name) const;
  void SetArrayInteger(const QString& name, const std::vector<qint64>& values);

  // Subscript access: reading forwards to Get(), assigning to Set().
  const Json& operator[](const QString& name) const { return Get(name); }
  class Slot {
   public:
    Slot(PreferenceStore& prefs, QString name) : prefs_(prefs), name_(std::move(name)) {}
    Slot& operator=(Json value) {
      prefs_.Set(name_, std::move(value));
      return *this;
    }
    operator const Json&() const { return prefs_.Get(name_); }

   private:
    PreferenceStore& prefs_;
    QString name_;
  };
  Slot operator[](const QString& name) { return Slot(*this, name); }

  // The file the store reads and writes; empty until Load() or Remove().
  QString FilePath() const { return mPrefsFile; }
  const Json& Document() const { return mPrefs; }

 private:
  QString ComputeFile();

  Json mPrefs = Json::object();
  QString mPrefsFile;
  QString mAppName;
};

}  // namespace Preferences
