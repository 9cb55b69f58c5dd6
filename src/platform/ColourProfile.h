#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <memory>

// An ICC colour profile opened with Little CMS 2. Owns the profile handle;
// an empty object stands for "no profile".
class ColourProfile {
 public:
  ColourProfile() = default;

  // The profile held in bytes; an empty object when they are not a profile.
  static ColourProfile FromBytes(const QByteArray& bytes);
  // The sRGB profile, the space the application paints in.
  static ColourProfile Srgb();
  // An RGB display profile with the sRGB primaries, the given gamma and a
  // description of its own; tests set it on a display.
  static ColourProfile MakeRgb(double gamma, const QString& description);

  bool IsValid() const { return handle_ != nullptr; }
  // Whether the profile describes RGB colours, as an RGB picture needs.
  bool IsRgb() const;

  // The profile's description, "" when it has none.
  QString Description() const;

  // The profile as bytes, ready to embed; empty when it cannot be written.
  QByteArray Serialise() const;

  // Converts opaque pixels painted in sRGB into this profile's colours, in
  // place. False, with the pixels untouched, when no conversion to this
  // profile can be made.
  bool ConvertFromSrgb(QRgb* pixels, qsizetype count) const;

  void* Handle() const { return handle_.get(); }

 private:
  struct Closer {
    void operator()(void* handle) const;
  };
  std::shared_ptr<void> handle_;
};
