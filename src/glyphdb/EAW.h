#pragma once

#include <QString>

namespace Sqlite {
class Connection;
}

// The East Asian Width database: the property of a code point.
namespace EAW {

// The read-only connection to "EAW.sqlite" in the resources folder.
Sqlite::Connection& DB();

// Opens the database; false (after a Quit alert) when it is missing or broken.
bool Connect();

// The East Asian Width property of a code point in the shared form ("4E00"),
// or "" when the table lacks it.
QString Find(const QString& codePoint);

}  // namespace EAW
