#pragma once
// A strict RFC 4180 reader for the tests of the CSV the program writes: it
// takes LF (or CR LF) between records, refuses what a careless writer leaves
// behind (a quote inside an unquoted field, text after a closing quote, an
// unclosed quote, invalid UTF-8) and decodes the fields as UTF-8.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

struct CsvTable {
    QList<QStringList> Records;
    QString Error; // set when the bytes are not CSV; Records then hold what came before
};

inline CsvTable ReadCsv(const QByteArray& bytes)
{
    CsvTable table;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        table.Error = "invalid UTF-8";
        return table;
    }
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool fieldStarted = false;
    auto endRecord = [&] {
        record.append(field);
        table.Records.append(record);
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    while (i < n) {
        const QChar c = text[i];
        if (!fieldStarted && c == '"') {
            // A quoted field runs to the quote not doubled.
            ++i;
            for (;;) {
                if (i >= n) {
                    table.Error = "unclosed quote";
                    return table;
                }
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            if (i < n && text[i] != ',' && text[i] != '\n' && !(text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')) {
                table.Error = QStringLiteral("text after a closing quote at %1").arg(i);
                return table;
            }
            fieldStarted = true;
            continue;
        }
        if (c == ',') {
            record.append(field);
            field.clear();
            fieldStarted = false;
            ++i;
        } else if (c == '\n') {
            endRecord();
            ++i;
        } else if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            endRecord();
            i += 2;
        } else if (c == '"' || c == '\r') {
            table.Error = QStringLiteral("a bare %1 in an unquoted field at %2").arg(c == '"' ? "quote" : "CR").arg(i);
            return table;
        } else {
            field += c;
            fieldStarted = true;
            ++i;
        }
    }
    // A last record without its line end still counts.
    if (fieldStarted || !record.isEmpty())
        endRecord();
    return table;
}
