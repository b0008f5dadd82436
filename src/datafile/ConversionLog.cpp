/*
 * Writes the conversion log. Each call appends to the file at `path_` through a writer that
 * `append` opens and closes, so a line is in the file before the next call. A run is framed by
 * `writeRunStart` (a rule of 80 dashes, then the old file's path and the time) and `writeRunEnd`.
 * Between them each dropped or repaired record gets an entry: a heading naming the version word,
 * the record as read, the record as converted or repaired, and a blank line.
 */
#include "datafile/ConversionLog.h"

#include "runtime/PathText.h"
#include "runtime/TextFile.h"

namespace datafile {

namespace {

// Day first, then month, year, then the time of day with seconds.
std::string dateTimeText(runtime::Date now)
{
    return runtime::format(now, "dd/mm/yyyy hh:nn:ss");
}

} // namespace

ConversionLog::ConversionLog(std::filesystem::path path, std::string versionWord)
    : path_(std::move(path)), versionWord_(std::move(versionWord))
{
}

void ConversionLog::append(std::initializer_list<std::string_view> lines) const
{
    // Append mode keeps the lines of earlier runs and of earlier calls in this run.
    runtime::TextWriter out(path_, runtime::TextWriter::Mode::Append);
    for (std::string_view line : lines)
        out.writeLine(line);
    // Closed at once, so a run that stops later still leaves every line written so far.
    out.close();
}

void ConversionLog::writeRuleLine() const
{
    append({std::string(80, '-')});
}

void ConversionLog::writeRunStart(const std::filesystem::path& oldFile, runtime::Date now) const
{
    writeRuleLine();
    // The empty string writes a blank line between the run's heading and its first entry.
    append({"Converting " + versionWord_ + " file: " + runtime::textOfPath(oldFile) + " : " + dateTimeText(now), ""});
}

void ConversionLog::writeDroppedRecord(std::string_view original, std::string_view converted) const
{
    append({versionWord_ + " File Conversion error - Original record:", original, "Converted Record:", converted, ""});
}

void ConversionLog::writeRepairedRecord(std::string_view original, std::string_view repaired) const
{
    append({versionWord_ + " File Conversion error - Original record:", original, "Repaired Record:", repaired, ""});
}

void ConversionLog::writeRunEnd(bool recordsDropped, bool recordsRepaired, runtime::Date now) const
{
    // With nothing dropped only the closing line is written, and it still says errors were found
    // when a record was repaired.
    if (!recordsDropped) {
        append({(recordsRepaired ? "Errors found. Conversion finished at " : "No errors found. Conversion finished at ")
                + dateTimeText(now)});
        return;
    }
    // Dropped records bring the notes on the record layout, then a closing line that always
    // reports errors.
    append({"Notes on parts of the record structure:",
            "The first 12 characters of the Original Record should only be numbers - any other character is illegal.",
            "The first 14 characters of the Converted Record should only be numbers - any other character is illegal.",
            "The illegal records would have been ignored in QB2 and QB3 but, as these sections contain date "
            "information,",
            "these illegal entries cannot be ignored in later versions (QBMAIN and above).",
            "Characters in positions 1 to 6 are the record number (all versions)",
            "Characters in positions 7 to 12 are the date - QB2 and QB3 (Orignial Records)",
            "Characters in positions 7 to 14 are the date - QBMAIN (Converted Records)",
            "Errors found. Conversion finished at " + dateTimeText(now)});
}

} // namespace datafile
