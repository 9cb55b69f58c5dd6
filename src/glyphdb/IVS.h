#pragma once

#include <QString>

namespace Sqlite {
class Connection;
}

// The ideographic variation sequences database.
namespace IVS {

// The read-only connection to "IVS.sqlite" in the resources folder.
Sqlite::Connection& DB();

// Opens the database; false (after a Quit alert) when it is missing or broken.
bool Connect();

// The sequence of a CID, base character and selector in hexadecimal joined by
// "+" ("4E00+E0100"), or "" when the CID has none.
QString Find(const QString& cid);

}  // namespace IVS
