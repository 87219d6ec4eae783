#!/usr/bin/env python3
"""Writes the row, value-set and descriptor types of src/database from the schema below.

Run from the repository root after changing the schema: python3 scripts/generate_database_types.py
The generated files are committed; the build does not run this script. Given a folder, it writes the
files there instead (the CI compares them with the committed ones). Needs clang-format.
"""
import pathlib
import subprocess
import sys

NOW = "NOW"
# (column, kind, nullable, default, clause, minLength). A list's reader shares the texts that its
# rows repeat; a table's id and its own_texts (the seat ranges' exam, whose ranges come together)
# are read as the row's own; a joined column (the seat ranges' exam) can be handed over by a read
# that joins the row to the one it names, rather than read again.
TABLES = [
    dict(name="colleges", row="LocalCollege", comp="LocalCollegesCompanion", desc="LocalCollegesTable",
         cols=[("id", "text", False, None, None, None), ("name", "text", False, None, None, 1),
               ("created_at", "datetime", False, NOW, None, None)],
         constraints=[], copy=dict(plain=["name"], present=[])),
    dict(name="courses", row="LocalCourse", comp="LocalCoursesCompanion", desc="LocalCoursesTable",
         cols=[("id", "text", False, None, None, None), ("course_code", "text", False, None, None, 1),
               ("name", "text", False, None, None, 1), ("level_name", "text", False, None, None, 1),
               ("college_id", "text", True, None, "REFERENCES colleges (id)", None),
               ("program_name", "text", False, None, None, 1), ("created_at", "datetime", True, NOW, None, None)],
         constraints=[], copy=dict(plain=["course_code", "name", "level_name", "program_name"], present=[])),
    dict(name="exam_types", row="LocalExamType", comp="LocalExamTypesCompanion", desc="LocalExamTypesTable",
         cols=[("id", "text", False, None, None, None), ("name", "text", False, None, None, 1),
               ("created_at", "datetime", True, NOW, None, None)],
         constraints=[], copy=None),
    dict(name="profiles", row="LocalProfile", comp="LocalProfilesCompanion", desc="LocalProfilesTable",
         cols=[("id", "text", False, None, None, None), ("email", "text", False, None, None, 5),
               ("password_hash", "text", False, None, None, None), ("password_salt", "text", False, None, None, None),
               ("full_name", "text", True, None, None, None), ("role", "text", False, None, None, None),
               ("college_id", "text", True, None, "REFERENCES colleges (id)", None),
               ("updated_at", "datetime", True, None, None, None), ("created_at", "datetime", False, NOW, None, None)],
         constraints=["CONSTRAINT profiles_role_check CHECK (role IN ('admin', 'college_rep', 'exam_officer', 'schedule_monitor'))"],
         copy=dict(plain=["email", "role"], present=["full_name", "college_id", "updated_at"]),
         redacted=["password_hash", "password_salt"]),
    dict(name="exams", row="LocalExam", comp="LocalExamsCompanion", desc="LocalExamsTable",
         cols=[("id", "text", False, None, None, None), ("subject_name", "text", False, None, None, 1),
               ("student_count", "int", False, None, None, None), ("extra_seats", "int", True, 0, None, None),
               ("exam_date", "datetime", False, None, None, None), ("start_time", "text", False, None, None, None),
               ("end_time", "text", False, None, None, None),
               ("college_id", "text", False, None, "REFERENCES colleges (id)", None),
               ("faculty_year", "text", True, None, None, None), ("program", "text", True, None, None, None),
               ("created_by", "text", True, None, "REFERENCES profiles (id)", None),
               ("created_at", "datetime", False, NOW, None, None), ("study_group", "text", False, None, None, None),
               ("exam_type_id", "text", True, None, "REFERENCES exam_types (id)", None),
               ("academic_year", "text", True, None, None, None),
               ("seating_mode", "text", False, "sequential", None, None)],
         constraints=["CONSTRAINT exams_check CHECK (end_time > start_time)",
                      "CONSTRAINT exams_seating_mode_check CHECK (seating_mode IN ('sequential', 'odd_even'))",
                      "CONSTRAINT exams_student_count_check CHECK (student_count > 0)"],
         copy=None),
    dict(name="halls", row="LocalHall", comp="LocalHallsCompanion", desc="LocalHallsTable",
         cols=[("id", "text", False, None, None, None), ("name", "text", False, None, None, 1),
               ("total_seats", "int", False, None, None, None), ("created_at", "datetime", False, NOW, None, None),
               ("priority", "int", False, 0, None, None)],
         constraints=["CONSTRAINT halls_total_seats_check CHECK (total_seats > 0)"],
         copy=dict(plain=["name", "total_seats", "priority"], present=[])),
    dict(name="hall_sections", row="LocalHallSection", comp="LocalHallSectionsCompanion", desc="LocalHallSectionsTable",
         cols=[("id", "text", False, None, None, None), ("hall_id", "text", False, None, "REFERENCES halls (id)", None),
               ("name", "text", False, None, None, 1), ("start_seat", "int", False, None, None, None),
               ("end_seat", "int", False, None, None, None), ("display_order", "int", False, 0, None, None),
               ("created_at", "datetime", True, NOW, None, None)],
         constraints=["CONSTRAINT valid_seat_range CHECK (start_seat > 0 AND end_seat >= start_seat)"],
         copy=None),
    dict(name="seat_allocations", row="LocalSeatAllocation", comp="LocalSeatAllocationsCompanion",
         desc="LocalSeatAllocationsTable",
         cols=[("id", "int", False, None, "PRIMARY KEY AUTOINCREMENT", None),
               ("exam_id", "text", False, None, "REFERENCES exams (id)", None),
               ("hall_id", "text", False, None, "REFERENCES halls (id)", None),
               ("start_seat", "int", False, None, None, None), ("end_seat", "int", False, None, None, None),
               ("created_at", "datetime", False, NOW, None, None), ("pattern", "text", False, "all", None, None)],
         constraints=["CONSTRAINT seat_allocations_check CHECK (end_seat >= start_seat)",
                      "CONSTRAINT seat_allocations_pattern_check CHECK (pattern IN ('all', 'odd', 'even'))",
                      "CONSTRAINT seat_allocations_start_seat_check CHECK (start_seat > 0)"],
         copy=None, no_rowid=True, own_texts=["exam_id"], joined="exam_id"),
]

CPP_TYPE = {"text": "QString", "int": "qint64", "datetime": "QDateTime"}
KIND = {"text": "ColumnKind::Text", "int": "ColumnKind::Integer", "datetime": "ColumnKind::DateTime"}
READ = {"text": "text", "int": "integer", "datetime": "dateTime"}


def camel(name):
    parts = name.split("_")
    return parts[0] + "".join(p.capitalize() for p in parts[1:])


def ftype(col):
    t = CPP_TYPE[col[1]]
    return f"std::optional<{t}>" if col[2] else t


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


HEADER_NOTE = "// Generated by scripts/generate_database_types.py from the schema of the eight tables; edit the script, not this file.\n"


def gen_rows_h():
    out = ["#pragma once\n", HEADER_NOTE, """
#include <functional>
#include <optional>
#include <tuple>

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include "database/table_descriptor.h"
#include "database/value.h"

"""]
    for t in TABLES:
        out.append(f"struct {t['comp']};\n")
    out.append("\n")
    for t in TABLES:
        row = t["row"]
        out.append(f"// One stored row of `{t['name']}`, fields in column order.\nstruct {row} {{\n")
        for c in t["cols"]:
            out.append(f"    {ftype(c)} {camel(c[0])};\n")
        out.append("\n")
        if t.get("copy"):
            out.append("    // The fields copyWith can change; an unset field keeps its value.\n    struct Changes {\n")
            for n in t["copy"]["plain"]:
                c = next(c for c in t["cols"] if c[0] == n)
                out.append(f"        std::optional<{CPP_TYPE[c[1]]}> {camel(n)} = std::nullopt;\n")
            for n in t["copy"]["present"]:
                c = next(c for c in t["cols"] if c[0] == n)
                out.append(f"        Value<{ftype(c)}> {camel(n)} = {{}}; // present (a present null clears the field) or absent\n")
            out.append("    };\n")
            out.append(f"    [[nodiscard]] {row} copyWith(const Changes& changes) const;\n")
        out.append(f"""    // Every column under its column name; a null field as NULL, or left out when nullsAsAbsent.
    [[nodiscard]] QVariantMap toColumns(bool nullsAsAbsent = false) const;
    [[nodiscard]] ColumnSet columnSet(bool nullsAsAbsent = false) const;
    // Field names (camelCase) to plain values; date-times as milliseconds since the epoch.
    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] QString toString() const;
    // The value set that writes every field of this row (a null field as a present null, or
    // absent when nullsAsAbsent).
    [[nodiscard]] {t['comp']} toCompanion(bool nullsAsAbsent = false) const;
    [[nodiscard]] auto fields() const {{ return std::tie({", ".join(camel(c[0]) for c in t["cols"])}); }}
    bool operator==(const {row}& other) const {{ return dbvalue::allEqual(fields(), other.fields()); }}
}};

inline size_t qHash(const {row}& row, size_t seed = 0) {{ return dbvalue::hashAll(row.fields(), seed); }}

""")
    out.append("namespace std {\n")
    for t in TABLES:
        out.append(f"template <>\nstruct hash<{t['row']}> {{\n    size_t operator()(const {t['row']}& row) const {{ return qHash(row); }}\n}};\n")
    out.append("} // namespace std\n")
    return "".join(out)


def gen_companions_h():
    out = ["#pragma once\n", HEADER_NOTE, """
#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "database/table_descriptor.h"
#include "database/value.h"

"""]
    for t in TABLES:
        comp = t["comp"]
        out.append(f"// A value set of `{t['name']}`: each field present with a value or absent (the default).\nstruct {comp} {{\n")
        for c in t["cols"]:
            out.append(f"    Value<{ftype(c)}> {camel(c[0])} = {{}};\n")
        if not t.get("no_rowid"):
            out.append("    Value<qint64> rowid = {}; // never written\n")
        out.append("""
    // Exactly the present fields under their column names; a present null as NULL.
    [[nodiscard]] QVariantMap toColumns() const;
    [[nodiscard]] ColumnSet columnSet() const;
    [[nodiscard]] QString toString() const;
""")
        out.append(f"    bool operator==(const {comp}&) const = default;\n}};\n\n")
    return "".join(out)


def names_array(t):
    return ", ".join(f'QStringLiteral("{c[0]}")' for c in t["cols"])


def gen_rows_cpp():
    out = [HEADER_NOTE, """#include "database/rows.h"

#include "database/companions.h"

namespace {

void put(QVariantMap& map, const QString& key, const QVariant& value, bool nullsAsAbsent)
{
    if (nullsAsAbsent && !value.isValid())
        return;
    map.insert(key, value);
}

void add(ColumnSet& set, int column, const QVariant& value, bool nullsAsAbsent)
{
    if (nullsAsAbsent && !value.isValid())
        return;
    set.add(column, value);
}

QJsonValue jsonOf(const QVariant& value) { return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(value); }

} // namespace

"""]
    for t in TABLES:
        row, cols = t["row"], t["cols"]
        red = t.get("redacted", [])
        # toColumns
        out.append(f"QVariantMap {row}::toColumns(bool nullsAsAbsent) const\n{{\n    QVariantMap map;\n")
        for c in cols:
            out.append(f'    put(map, QStringLiteral("{c[0]}"), dbvalue::toSql({camel(c[0])}), nullsAsAbsent);\n')
        out.append("    return map;\n}\n\n")
        out.append(f"ColumnSet {row}::columnSet(bool nullsAsAbsent) const\n{{\n    ColumnSet set;\n")
        for i, c in enumerate(cols):
            out.append(f'    add(set, {i}, dbvalue::toSql({camel(c[0])}), nullsAsAbsent);\n')
        out.append("    return set;\n}\n\n")
        out.append(f"QJsonObject {row}::toJson() const\n{{\n    QJsonObject json;\n")
        for c in cols:
            out.append(f'    json.insert(QStringLiteral("{camel(c[0])}"), jsonOf(dbvalue::toJson({camel(c[0])})));\n')
        out.append("    return json;\n}\n\n")
        parts = []
        for c in cols:
            f = camel(c[0])
            if c[0] in red:
                parts.append(f'QStringLiteral("{f}: <redacted>")')
            else:
                parts.append(f'QStringLiteral("{f}: ") + dbtext::fieldText({f})')
        out.append(f"QString {row}::toString() const\n{{\n    return QStringLiteral(\"{row}(\")\n")
        for i, p in enumerate(parts):
            sep = ' + QStringLiteral(", ")' if i < len(parts) - 1 else ""
            out.append(f"        + {p}{sep}\n")
        out.append('        + QStringLiteral(")");\n}\n\n')
        # toCompanion
        # A table without nullable columns has nothing to leave out.
        flag = "bool nullsAsAbsent" if any(c[2] for c in cols) else "bool /*nullsAsAbsent*/"
        out.append(f"{t['comp']} {row}::toCompanion({flag}) const\n{{\n    {t['comp']} c;\n")
        for c in cols:
            f = camel(c[0])
            if c[2]:
                out.append(f"    if (!nullsAsAbsent || {f})\n        c.{f} = {f};\n")
            else:
                out.append(f"    c.{f} = {f};\n")
        out.append("    return c;\n}\n\n")
        if t.get("copy"):
            out.append(f"{row} {row}::copyWith(const Changes& changes) const\n{{\n    {row} copy = *this;\n")
            for n in t["copy"]["plain"]:
                f = camel(n)
                out.append(f"    if (changes.{f})\n        copy.{f} = *changes.{f};\n")
            for n in t["copy"]["present"]:
                f = camel(n)
                out.append(f"    if (changes.{f}.present())\n        copy.{f} = changes.{f}.value();\n")
            out.append("    return copy;\n}\n\n")
    return "".join(out)


def gen_companions_cpp():
    out = [HEADER_NOTE, """#include "database/companions.h"

"""]
    for t in TABLES:
        comp, cols = t["comp"], t["cols"]
        red = t.get("redacted", [])
        written = [(i, c) for i, c in enumerate(cols) if not (t.get("no_rowid") and c[0] == "id")]
        out.append(f"QVariantMap {comp}::toColumns() const\n{{\n    QVariantMap map;\n")
        for i, c in written:
            f = camel(c[0])
            out.append(f'    if ({f}.present())\n        map.insert(QStringLiteral("{c[0]}"), dbvalue::toSql({f}.value()));\n')
        out.append("    return map;\n}\n\n")
        out.append(f"ColumnSet {comp}::columnSet() const\n{{\n    ColumnSet set;\n")
        for i, c in written:
            f = camel(c[0])
            out.append(f'    if ({f}.present())\n        set.add({i}, dbvalue::toSql({f}.value()));\n')
        out.append("    return set;\n}\n\n")
        fields = [camel(c[0]) for c in cols] + ([] if t.get("no_rowid") else ["rowid"])
        parts = []
        for c in cols:
            f = camel(c[0])
            if c[0] in red:
                parts.append(f'QStringLiteral("{f}: ") + ({f}.present() ? QStringLiteral("<redacted>") : QStringLiteral("Value.absent()"))')
            else:
                parts.append(f'QStringLiteral("{f}: ") + dbtext::fieldText({f})')
        if not t.get("no_rowid"):
            parts.append('QStringLiteral("rowid: ") + dbtext::fieldText(rowid)')
        out.append(f"QString {comp}::toString() const\n{{\n    return QStringLiteral(\"{comp}(\")\n")
        for i, p in enumerate(parts):
            sep = ' + QStringLiteral(", ")' if i < len(parts) - 1 else ""
            out.append(f"        + {p}{sep}\n")
        out.append('        + QStringLiteral(")");\n}\n\n')
    return "".join(out)


def gen_tables_h():
    out = ["#pragma once\n", HEADER_NOTE, """
#include <QString>
#include <QVariantMap>

#include "database/companions.h"
#include "database/rows.h"
#include "database/table_descriptor.h"

class ReadTexts;
class ReadTimes;
class SqliteStatement;

"""]
    for t in TABLES:
        d = t["desc"]
        out.append(f"""// The descriptor of `{t['name']}`.
class {d} final : public TableDescriptor {{
public:
    using Row = {t['row']};
    using Companion = {t['comp']};
    static QString staticTableName() {{ return QStringLiteral("{t['name']}"); }}

    explicit {d}(const LocalDatabase* database);

""")
        for i, c in enumerate(t["cols"]):
            out.append(f"    [[nodiscard]] const ColumnDescriptor& {camel(c[0])}() const {{ return column({i}); }}\n")
        out.append(f"""
    [[nodiscard]] ValueSetCheck checkValueSet(const Companion& valueSet, bool forInsert = false) const {{ return checkColumns(valueSet.columnSet(), forInsert); }}
    // A whole row is checked over its non-null fields.
    [[nodiscard]] ValueSetCheck checkValueSet(const Row& row, bool forInsert = false) const {{ return checkColumns(row.columnSet(true), forInsert); }}
    // One result row (result column name to stored value); with a prefix the keys are "prefix.column".
    [[nodiscard]] Row readRow(const QVariantMap& row, const QString& prefix = QString()) const;
    // The row from the current result row of a statement whose columns, from firstColumn on, are
    // this table's columns in column order.
    [[nodiscard]] Row readRow(const SqliteStatement& statement, int firstColumn) const;
    // The same within a read of many rows, which share their date-times.
    [[nodiscard]] Row readRow(const SqliteStatement& statement, int firstColumn, ReadTimes& times) const;
    // The same with the read's texts too: every text but the row's own id recurs among a list's rows.
    [[nodiscard]] Row readRow(const SqliteStatement& statement, int firstColumn, ReadTimes& times, ReadTexts& texts) const;
""")
        if "joined" in t:
            j = camel(t["joined"])
            out.append(f"""    // The same in a read joined to the row's {t['joined'][:-3]}, whose id the row takes over rather than decodes.
    [[nodiscard]] Row readRow(const SqliteStatement& statement, int firstColumn, ReadTimes& times, ReadTexts& texts, const QString& {j}) const;
""")
        out.append("};\n\n")
    return "".join(out)


def default_expr(c):
    d = c[3]
    if d is None:
        return "ColumnDefault::none()"
    if d == NOW:
        return "ColumnDefault::now()"
    if isinstance(d, int):
        return f"ColumnDefault::of(QVariant(qint64({d})))"
    return f'ColumnDefault::of(QVariant(QStringLiteral("{d}")))'


def gen_tables_cpp():
    out = [HEADER_NOTE, """#include "database/tables.h"

#include "database/row_readers.h"

namespace {

ColumnDescriptor col(const QString& table, int index, const char* name, const char* fieldName, ColumnKind kind, bool nullable,
    ColumnDefault defaultValue, const char* clause, std::optional<int> minLength)
{
    ColumnDescriptor c;
    c.name = QString::fromLatin1(name);
    c.tableName = table;
    c.fieldName = QString::fromLatin1(fieldName);
    c.kind = kind;
    c.nullable = nullable;
    c.defaultValue = std::move(defaultValue);
    c.clause = QString::fromLatin1(clause);
    c.autoIncrement = c.clause.contains(QLatin1String("AUTOINCREMENT"));
    c.minLength = minLength;
    c.index = index;
    return c;
}

"""]
    for t in TABLES:
        row = t["row"]
        out.append(f"template <class Reader>\n{row} read{row}(const Reader& r)\n{{\n    return {row}{{\n")
        for i, c in enumerate(t["cols"]):
            fn = "ownText" if c[0] in ("id", *t.get("own_texts", [])) and c[1] == "text" else READ[c[1]]
            if c[2]:
                out.append(f"        r.{fn}({i}),\n")
            else:
                out.append(f"        r.require(r.{fn}({i}), {i}),\n")
        out.append("    };\n}\n\n")
    out.append("} // namespace\n\n")
    for t in TABLES:
        d, row = t["desc"], t["row"]
        out.append(f"{d}::{d}(const LocalDatabase* database)\n    : TableDescriptor(database, staticTableName(),\n        {{\n")
        for i, c in enumerate(t["cols"]):
            ml = "std::nullopt" if c[5] is None else str(c[5])
            out.append(f'            col(staticTableName(), {i}, "{c[0]}", "{camel(c[0])}", {KIND[c[1]]}, {"true" if c[2] else "false"}, {default_expr(c)}, {cstr(c[4] or "")}, {ml}),\n')
        out.append("        },\n        {\n")
        for k in t["constraints"]:
            out.append(f"            QStringLiteral({cstr(k)}),\n")
        out.append("        })\n{\n}\n\n")
        out.append(f"{row} {d}::readRow(const QVariantMap& row, const QString& prefix) const {{ return read{row}(MapRowReader(*this, row, prefix)); }}\n\n")
        out.append(f"{row} {d}::readRow(const SqliteStatement& statement, int firstColumn) const {{ return read{row}(StatementRowReader(*this, statement, firstColumn)); }}\n\n")
        out.append(f"{row} {d}::readRow(const SqliteStatement& statement, int firstColumn, ReadTimes& times) const {{ return read{row}(TimedStatementRowReader(*this, statement, firstColumn, times)); }}\n\n")
        out.append(f"{row} {d}::readRow(const SqliteStatement& statement, int firstColumn, ReadTimes& times, ReadTexts& texts) const {{ return read{row}(SharedStatementRowReader(*this, statement, firstColumn, times, texts)); }}\n\n")
        if "joined" in t:
            j = camel(t["joined"])
            at = [c[0] for c in t["cols"]].index(t["joined"])
            out.append(f"{row} {d}::readRow(const SqliteStatement& statement, int firstColumn, ReadTimes& times, ReadTexts& texts, const QString& {j}) const {{ return read{row}(JoinedStatementRowReader(*this, statement, firstColumn, times, texts, {at}, {j})); }}\n\n")
    return "".join(out)


def main():
    repository = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else repository / "src" / "database"
    out.mkdir(parents=True, exist_ok=True)
    files = {"rows.h": gen_rows_h(), "rows.cpp": gen_rows_cpp(), "companions.h": gen_companions_h(),
             "companions.cpp": gen_companions_cpp(), "tables.h": gen_tables_h(), "tables.cpp": gen_tables_cpp()}
    for name, text in files.items():
        (out / name).write_text(text)
    # The repository's style, also for files written outside it.
    style = "--style=file:" + str(repository / ".clang-format")
    subprocess.run(["clang-format", style, "-i"] + [str(out / name) for name in files], check=True)


if __name__ == "__main__":
    main()
