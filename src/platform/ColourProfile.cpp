/*
 * Wraps Little CMS profile handles in a shared_ptr whose deleter closes them, so copies of a
 * ColourProfile share one handle and the last copy closes it. Factories build profiles from bytes,
 * from the built-in sRGB profile, or from a gamma curve with sRGB primaries. The queries and
 * Serialise read the handle, and ConvertFromSrgb builds a short-lived transform from sRGB into the
 * held profile and converts pixels through it.
 */
#include "platform/ColourProfile.h"

#include <lcms2.h>

#include <QHash>
#include <vector>

namespace {

// Lets Transform free the lcms transform on every return path of ConvertFromSrgb.
struct TransformDeleter {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

}  // namespace

void ColourProfile::Closer::operator()(void* handle) const {
  // Tolerates a null handle, although the factories only attach non-null ones.
  if (handle != nullptr) cmsCloseProfile(handle);
}

ColourProfile ColourProfile::FromBytes(const QByteArray& bytes) {
  // Empty bytes give an empty profile without asking lcms.
  if (bytes.isEmpty()) return {};
  ColourProfile profile;
  cmsHPROFILE handle = cmsOpenProfileFromMem(bytes.constData(),
                                             static_cast<cmsUInt32Number>(bytes.size()));
  // Bytes that lcms cannot parse leave handle_ null, so IsValid() is false.
  if (handle != nullptr) profile.handle_ = std::shared_ptr<void>(handle, Closer());
  return profile;
}

ColourProfile ColourProfile::Srgb() {
  ColourProfile profile;
  if (cmsHPROFILE handle = cmsCreate_sRGBProfile()) {
    profile.handle_ = std::shared_ptr<void>(handle, Closer());
  }
  return profile;
}

ColourProfile ColourProfile::MakeRgb(double gamma, const QString& description) {
  cmsCIExyY whitePoint;
  // 6504 K is the D65 white point, which together with the primaries below gives the sRGB gamut.
  cmsWhitePointFromTemp(&whitePoint, 6504);
  const cmsCIExyYTRIPLE primaries = {
      {0.6400, 0.3300, 1.0}, {0.3000, 0.6000, 1.0}, {0.1500, 0.0600, 1.0}};
  // The same curve is used for all three channels. If it cannot be built, an empty profile is
  // returned.
  cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
  if (curve == nullptr) return {};
  cmsToneCurve* curves[3] = {curve, curve, curve};
  cmsHPROFILE handle = cmsCreateRGBProfile(&whitePoint, &primaries, curves);
  cmsFreeToneCurve(curve);
  if (handle == nullptr) return {};
  ColourProfile profile;
  profile.handle_ = std::shared_ptr<void>(handle, Closer());

  // The description is stored under en/US, the same locale that Description() reads.
  cmsMLU* text = cmsMLUalloc(nullptr, 1);
  const std::wstring wide = description.toStdWString();
  cmsMLUsetWide(text, "en", "US", wide.c_str());
  cmsWriteTag(handle, cmsSigProfileDescriptionTag, text);
  cmsMLUfree(text);
  return profile;
}

bool ColourProfile::IsRgb() const {
  return IsValid() && cmsGetColorSpace(handle_.get()) == cmsSigRgbData;
}

QString ColourProfile::Description() const {
  if (!IsValid()) return {};
  const cmsUInt32Number bytes =
      cmsGetProfileInfo(handle_.get(), cmsInfoDescription, "en", "US", nullptr, 0);
  if (bytes == 0) return {};
  // Rounds down to whole wchar_t and adds one zeroed element, so the text always ends in a
  // terminator; for example, 20 bytes with a 4-byte wchar_t gives 6 elements (24 bytes).
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
  cmsGetProfileInfo(handle_.get(), cmsInfoDescription, "en", "US", text.data(),
                    static_cast<cmsUInt32Number>(text.size() * sizeof(wchar_t)));
  return QString::fromWCharArray(text.data());
}

QByteArray ColourProfile::Serialise() const {
  if (!IsValid()) return {};
  cmsUInt32Number size = 0;
  // The first call, with a null buffer, reports the needed size; a size of 0 counts as unwritable.
  if (!cmsSaveProfileToMem(handle_.get(), nullptr, &size) || size == 0) return {};
  QByteArray bytes(static_cast<qsizetype>(size), '\0');
  if (!cmsSaveProfileToMem(handle_.get(), bytes.data(), &size)) return {};
  // Keeps only the size that the second call reports having written.
  bytes.truncate(static_cast<qsizetype>(size));
  return bytes;
}

bool ColourProfile::ConvertFromSrgb(QRgb* pixels, qsizetype count) const {
  // The transform below is RGB to RGB, so a profile for any other colour space is refused before
  // any pixel is touched.
  if (!IsRgb()) return false;
  const ColourProfile srgb = Srgb();
  if (!srgb.IsValid()) return false;
  // Relative colorimetric intent with black point compensation; the transform is released when it
  // leaves scope.
  const Transform transform(cmsCreateTransform(srgb.Handle(), TYPE_RGB_8, handle_.get(),
                                               TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                                               cmsFLAGS_BLACKPOINTCOMPENSATION));
  if (!transform) return false;

  // A drawing holds few colours, mostly in long runs: each distinct colour is
  // converted once, all of them in one call, and then put in place.
  QHash<QRgb, qsizetype> indexOf;
  std::vector<uchar> distinct;
  QRgb previous = 0;
  for (qsizetype i = 0; i < count; ++i) {
    // Alpha is forced to opaque, so colours that differ only in alpha share one entry, and every
    // output pixel is opaque.
    const QRgb colour = pixels[i] | 0xFF000000u;
    // Inside a run of equal pixels, only the first one is looked up.
    if (i > 0 && colour == previous) continue;
    previous = colour;
    if (indexOf.contains(colour)) continue;
    // The stored index is a byte offset into distinct, three bytes per colour: the third distinct
    // colour gets 6.
    indexOf.insert(colour, static_cast<qsizetype>(distinct.size()));
    distinct.insert(distinct.end(),
                    {static_cast<uchar>(qRed(colour)), static_cast<uchar>(qGreen(colour)),
                     static_cast<uchar>(qBlue(colour))});
  }
  std::vector<uchar> converted(distinct.size());
  // The pixel count is the byte count divided by 3; with count 0 it is 0, and the function still
  // returns true.
  cmsDoTransform(transform.get(), distinct.data(), converted.data(),
                 static_cast<cmsUInt32Number>(distinct.size() / 3));
  QRgb from = 0;
  QRgb to = 0;
  for (qsizetype i = 0; i < count; ++i) {
    const QRgb colour = pixels[i] | 0xFF000000u;
    // The converted colour is looked up once at the start of each run and reused for the rest of
    // it.
    if (i == 0 || colour != from) {
      from = colour;
      // Every colour seen here was inserted in the first pass, so value() finds its byte offset.
      const uchar* c = converted.data() + indexOf.value(colour);
      to = qRgb(c[0], c[1], c[2]);
    }
    pixels[i] = to;
  }
  return true;
}
