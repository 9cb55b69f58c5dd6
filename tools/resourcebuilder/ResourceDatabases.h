#pragma once

#include <string>
#include <vector>

#include "CollectionFiles.h"
#include "FeatureFile.h"
#include "GlyphTable.h"
#include "UnicodeFiles.h"

// Writes the five SQLite databases that ship in the resources folder. Each
// file is made anew in one transaction; values are always bound.
namespace ResourceDatabases {

// "AJ1.sqlite": the template glyph table AJ1 (glyphs empty, gsub NULL).
void WriteGlyphDatabase(const std::string& path,
                        const std::vector<GlyphTable::Row>& rows);

// "GSUB.sqlite": one row of GSUB(cid, gsub, cidfind) per CID that some
// substitution produces, ascending by CID; gsub holds the entries
// "{source(tag)}" joined by ", " in feature-file order, cidfind the distinct
// source CIDs as ":a:b:". Also the link table GSUBFind (see the .cpp).
void WriteGsubDatabase(const std::string& path,
                       const std::vector<FeatureFile::Substitution>& substitutions);

// "IVS.sqlite": IVS(cid, sequence) in file order.
void WriteIvsDatabase(const std::string& path,
                      const std::vector<CollectionFiles::Sequence>& sequences);

// "EAW.sqlite" (table EAW(codepoint, property)) and "UnicodeName.sqlite"
// (table UnicodeName(codepoint, name)).
void WriteCodePointDatabase(const std::string& path, const std::string& table,
                            const std::string& valueColumn,
                            const std::vector<UnicodeFiles::CodePointValue>& values);

}  // namespace ResourceDatabases
