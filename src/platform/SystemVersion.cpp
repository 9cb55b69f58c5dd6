#include "platform/SystemVersion.h"

#include <QStringList>
#include <QSysInfo>

namespace SystemVersion {
namespace {

// The value of the part's leading digits, as a number reader takes them;
// 0 when it starts with none.
qint64 PartValue(const QString& part) {
  qsizetype digits = 0;
  while (digits < part.size() && part.at(digits).isDigit() &&
         part.at(digits).unicode() < 128) {
    ++digits;
  }
  bool ok = false;
  const qint64 value = part.left(digits).toLongLong(&ok);
  return ok ? value : 0;
}

}  // namespace

qint64 FromText(const QString& versionText) {
  const QString word = versionText.trimmed().split(QLatin1Char(' ')).first();
  QStringList parts = word.split(QLatin1Char('.'));
  while (parts.size() < 3) parts.append(QStringLiteral("0"));
  QString joined;
  for (qsizetype i = 0; i < 3; ++i) {
    joined += QStringLiteral("%1").arg(PartValue(parts.at(i)), 2, 10, QLatin1Char('0'));
  }
  bool ok = false;
  const qint64 value = joined.toLongLong(&ok);
  return ok ? value : 0;
}

qint64 Current() { return FromText(QSysInfo::productVersion()); }

}  // namespace SystemVersion
