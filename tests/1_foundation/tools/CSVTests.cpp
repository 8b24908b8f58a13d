/*
 * Writes delimited text into a scratch directory, reads it back and compares rows, files and log
 * messages. One part covers the quoted CSV format, where the reader rebuilds rows that may span
 * several physical lines and the writer can fill one file or split its columns over several. The
 * other covers tab-separated text, which is split into a grid and then turned into translation
 * entries. Writers live in inner blocks so that they are destroyed before their file is read. A
 * LogCapture is created ahead of the calls whose messages it collects.
 */
#include "1_foundation/tools/CSVDataLineBuffer.h"
#include "1_foundation/tools/CSVReader.h"
#include "1_foundation/tools/CSVReaderHelper.h"
#include "1_foundation/tools/CSVWriter.h"

#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/FilesTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ios>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Tools::CSV {
namespace {

using Engine::Files;
using Engine::Testing::ScratchDir;
using Velmora::TestSupport::LogCapture;

using Row = std::vector<std::string>;

// An unreadable file gives the text <missing>, so a comparison fails with a visible value instead
// of throwing on an empty optional.
std::string ReadFile(const std::filesystem::path& _path) {
    return Files::ReadAllText(_path).value_or("<missing>");
}

// ASSERT_TRUE needs a void function and leaves only this helper; after a failed write the calling
// test still goes on.
void WriteFile(const std::filesystem::path& _path, std::string_view _text) {
    ASSERT_TRUE(Files::WriteAllText(_path, _text));
}

// The end is checked before each read, because a read past the end returns an empty row that would
// spoil the comparison.
std::vector<Row> ReadAll(CSVReader& _reader) {
    std::vector<Row> rows;
    while (!_reader.HasReachEndOfFile()) rows.push_back(_reader.ReadLineAsList());
    return rows;
}

TEST(CSVWriter, QuotesEveryValueAndDoublesInnerQuotes) {
    ScratchDir dir;
    {
        // The block ends the writer's life before ReadFile runs; an open stream could still hold
        // the line in its buffer.
        CSVWriter writer(dir / "t.csv");
        writer.WriteStringsLine(Row{"a", "b\"c", ""});
    }
    EXPECT_EQ(ReadFile(dir / "t.csv"), "\"a\";\"b\"\"c\";\"\"\n");
}

// Texts the translators write: separators, quotes at either end, line breaks, and the marker
// sequences an older reader used internally ("@@@"), which must come back as written.
TEST(CSVReader, ReadsBackWhatTheWriterWrote) {
    const std::vector<Row> rows = {
        {"a", "b\"c", "", "d"},
        {"\"leading", "trailing\"", "\"\"\"", "\""},
        {"has;semicolon, comma", "two\nlines", "three\n\nlines;\"quoted\"\n", "\n"},
        {"@@@", "x@@@@@@y", "@@@\"@@@", "\"@@@@@@\""},
        {"  padded  ", "tab\there", "crlf\r\nend", " "},
        {"", "", "", ""},
        {"unicode: é 漢字", ".*+?[](){}|\\^$", "|", "||"},
    };
    // Some separators are longer than one character and some are special in regular expressions.
    // They must be matched literally, and the rows above contain several of them as plain text.
    for (const std::string separator : {";", ",", "|", ".*", "||", "\t"}) {
        SCOPED_TRACE("separator " + separator);
        ScratchDir dir;
        {
            CSVWriter writer(dir / "t.csv", std::nullopt, std::nullopt, separator);
            for (const auto& row : rows) writer.WriteStringsLine(row);
        }
        LogCapture log;
        // Each row above has four values, which fits the column count of 4; another count would
        // raise an assert and fail the check below.
        CSVReader reader(dir / "t.csv", 4, std::nullopt, separator);
        EXPECT_EQ(ReadAll(reader), rows);
        EXPECT_TRUE(log.asserts.empty());
    }
}

TEST(CSVReader, ReadsUnquotedAndMixedLines) {
    ScratchDir dir;
    // A byte-order mark, Windows line ends, unquoted fields, a quoted value across lines (which
    // keeps the file's line end), an empty trailing field, and surrounding blanks that the
    // logical line drops.
    WriteFile(dir / "t.csv",
              "\xEF\xBB\xBFid;text;note\r\n"
              "velx.ui.ok;OK;\r\n"
              "velx.ui.quit;\"Leave; now?\r\nReally\";\"\"\"sure\"\"\"\r\n"
              "  velx.ui.back;Back;x  \r\n");
    LogCapture log;
    CSVReader reader(dir / "t.csv", 3);
    EXPECT_EQ(ReadAll(reader), (std::vector<Row>{{"id", "text", "note"},
                                                 {"velx.ui.ok", "OK", ""},
                                                 {"velx.ui.quit", "Leave; now?\r\nReally", "\"sure\""},
                                                 {"velx.ui.back", "Back", "x"}}));
    EXPECT_TRUE(log.asserts.empty());
    // Past the end nothing throws: the list read gives an empty row and the raw read gives no
    // value.
    EXPECT_TRUE(reader.ReadLineAsList().empty());
    EXPECT_EQ(reader.ReadRawLine(), std::nullopt);
}

TEST(CSVReader, ReportsLinesOfTheWrongWidth) {
    ScratchDir dir;
    WriteFile(dir / "t.csv", "a;b;c;d\n\"never closed;x\n");
    LogCapture log;
    // Both lines miss the width of 3: the first has four values, the second only one, since its
    // semicolon sits inside an open quote.
    log.Expect("Each line should have as many values as there are headers", 2);
    CSVReader reader(dir / "t.csv", 3, std::nullopt);
    // A row of the wrong width is reported but still returned whole, surplus value included.
    EXPECT_EQ(reader.ReadLineAsList(), (Row{"a", "b", "c", "d"}));
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(
        log.asserts[0],
        "Each line should have as many values as there are headers or as found in the first line ,found (4) "
        "expected (3) in : a;b;c;d ");
    // An open quote at the end of the file keeps what it has.
    EXPECT_EQ(reader.ReadLineAsList(), (Row{"never closed;x"}));
    EXPECT_TRUE(reader.HasReachEndOfFile());
}

TEST(CSVReader, GivesUpOnALineThatNeverCloses) {
    ScratchDir dir;
    std::string text = "\"open";
    // The file ends up with 151 line breaks and no closing quote, more than the reader is willing
    // to join into one logical line.
    for (int i = 0; i < 150; ++i) text += "\nmore";
    WriteFile(dir / "t.csv", text + "\n");
    LogCapture log;
    log.Expect("couldn't reach the end of line : \"open");
    CSVReader reader(dir / "t.csv", 1);
    const auto line = reader.ReadRawLine();
    ASSERT_TRUE(line);
    // Joining stops at 100 line breaks, and the partial line is returned rather than dropped.
    EXPECT_EQ(std::count(line->begin(), line->end(), '\n'), 100);
    ASSERT_FALSE(log.asserts.empty());
    EXPECT_TRUE(log.asserts[0].starts_with("couldn't reach the end of line : \"open\nmore"));
}

TEST(CSVReader, SkippedHeaderLineWithSemicolonsSwitchesTheSeparator) {
    ScratchDir dir;
    WriteFile(dir / "t.csv", "id;text\n\"a,b\";\"c\"\n");
    LogCapture log;
    // The last argument makes the constructor consume the header line, which is also where the
    // separator is decided. The first row read is therefore data, and "a,b" stays one value
    // because the comma no longer separates.
    CSVReader reader(dir / "t.csv", 2, std::nullopt, ",", true);
    EXPECT_EQ(reader.Separator(), ";");
    EXPECT_EQ(
        log.others,
        (std::vector<std::string>{"The headers seems to use <;> separator instead of <,> switching to <;>"}));
    EXPECT_EQ(reader.ReadLineAsList(), (Row{"a,b", "c"}));
}

TEST(CSVReader, KeyValueLinesUseTheHeaders) {
    ScratchDir dir;
    WriteFile(dir / "t.csv", "\"velx.a\";\"Alpha\"\n\"velx.b\"\n");
    LogCapture log;
    log.Expect("Each line should have as many values as there are headers");
    log.Expect("Headers and this line should have exactly the same number");
    log.Expect("there should alway be as many values as headers, found 1");
    // The count is given as 0, and the column count of 2 comes from the headers instead.
    CSVReader reader(dir / "t.csv", 0, Row{"id", "text"});
    EXPECT_EQ(reader.ColumnQty(), 2);
    // The map belongs to the reader and is reused by the next call, as the address comparison
    // further down shows. Copy values that must outlive the next read.
    const auto* first = &reader.ReadLineAsKeyValue();
    EXPECT_EQ(first->at("id"), "velx.a");
    EXPECT_EQ(first->at("text"), "Alpha");
    EXPECT_TRUE(log.asserts.empty());

    // A short last line: reported, the missing value stays unset.
    const auto& second = reader.ReadLineAsKeyValue();
    EXPECT_EQ(&second, first);
    EXPECT_EQ(second.at("id"), "velx.b");
    EXPECT_EQ(second.at("text"), std::nullopt);
    EXPECT_FALSE(log.asserts.empty());
    EXPECT_EQ(log.asserts.back(),
              "there should alway be as many values as headers, found 1 expected2, not true for : velx.b");

    // At the end of the file the keys remain but their values are unset, so nothing of the velx.b
    // row is left over.
    const auto& atEnd = reader.ReadLineAsKeyValue();
    EXPECT_EQ(atEnd.at("id"), std::nullopt);
    EXPECT_EQ(atEnd.at("text"), std::nullopt);
}

TEST(CSVReader, KeyValueWithoutHeadersIsReported) {
    ScratchDir dir;
    WriteFile(dir / "t.csv", "a;b\n");
    LogCapture log;
    // The width of 2 fits the line, so the only assert comes from the missing headers, without
    // which there are no keys.
    CSVReader reader(dir / "t.csv", 2);
    EXPECT_TRUE(reader.ReadLineAsKeyValue().empty());
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"Should not try to read line as KeyValue without headers"}));
}

TEST(CSVFiles, FailuresToOpenGoToTheCaller) {
    ScratchDir dir;
    EXPECT_THROW(CSVReader(dir / "missing.csv", 1), std::ios_base::failure);
    EXPECT_THROW(CSVWriter(dir / "no-folder" / "t.csv"), std::ios_base::failure);
    // One target that cannot be opened is enough to make the whole constructor throw, even though
    // the other one lies in an existing folder.
    EXPECT_THROW(CSVWriter(Row{"a"},
                           {{(dir / "ok.csv").string(), {"a"}}, {(dir / "no-folder/t.csv").string(), {"a"}}}),
                 std::ios_base::failure);
}

TEST(CSVWriter, AppendKeepsWhatTheFileHeld) {
    ScratchDir dir;
    { CSVWriter(dir / "t.csv", Row{"id"}); }
    {
        // The final argument selects appending. The header row is already there, because the first
        // writer wrote its headers on construction.
        CSVWriter writer(dir / "t.csv", std::nullopt, std::nullopt, ";", true);
        writer.WriteStringsLine(Row{"velx.a"});
    }
    EXPECT_EQ(ReadFile(dir / "t.csv"), "\"id\"\n\"velx.a\"\n");
    { CSVWriter(dir / "t.csv"); }
    // Constructing a writer without the append argument has emptied the file, although no line was
    // written.
    EXPECT_EQ(ReadFile(dir / "t.csv"), "");
}

TEST(CSVWriter, SplitWriterSendsEachColumnToItsFiles) {
    ScratchDir dir;
    const std::string en = (dir / "en.csv").string();
    const std::string fr = (dir / "fr.csv").string();
    {
        // Each target file lists the columns it wants, and a row is spread over the files
        // accordingly, so id lands in both.
        CSVWriter writer(Row{"id", "en", "fr"}, {{en, {"id", "en"}}, {fr, {"fr", "id"}}});
        writer.WriteStringsLine(Row{"velx.ok", "OK", "D'accord"});
        auto& buffer = writer.GetDataLineBuffer();
        // Buffered values are stored by column name and may arrive in any order.
        EXPECT_TRUE(buffer.AddLineValue("fr", "Retour"));
        EXPECT_TRUE(buffer.AddLineValue("id", "velx.back"));
        EXPECT_TRUE(buffer.AddLineValue("en", "Back"));
        writer.WriteAndClearLineBuffer();
        // Clearing after the write matters: a column that still held its value would refuse the
        // next line's value.
        EXPECT_FALSE(buffer.IsLineCompletlyFilled());
    }
    EXPECT_EQ(ReadFile(en), "\"id\";\"en\"\n\"velx.ok\";\"OK\"\n\"velx.back\";\"Back\"\n");
    // Columns keep the table's order, whatever order the model lists them in.
    EXPECT_EQ(ReadFile(fr), "\"id\";\"fr\"\n\"velx.ok\";\"D'accord\"\n\"velx.back\";\"Retour\"\n");
}

TEST(CSVDataLineBuffer, RefusesUnknownAndRepeatedColumns) {
    LogCapture log;
    CSVDataLineBuffer buffer(Row{"id", "text"});
    EXPECT_FALSE(buffer.AddLineValue("note", "x"));
    EXPECT_TRUE(buffer.AddLineValue("id", "velx.a"));
    // The refused value must not replace the stored one, so id still reads velx.a below.
    EXPECT_FALSE(buffer.AddLineValue("id", "velx.b"));
    EXPECT_EQ(buffer.GetValueForHeader("id"), "velx.a");
    EXPECT_EQ(buffer.GetValueForHeader("text"), std::nullopt);
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"Should not try to add a line value to an unknown columnId : note",
                                        "Should not try to add a line value if a value is already in there, "
                                        "should clean the buffer first"}));

    // Only unset columns are filled: text becomes "-" while id keeps its value.
    buffer.FillUnsetValuesWith("-");
    EXPECT_TRUE(buffer.IsLineCompletlyFilled());
    EXPECT_EQ(buffer.GetCurrentLineBufferForWriting(), (Row{"velx.a", "-"}));
    buffer.ClearBuffer();
    EXPECT_EQ(buffer.GetValueForHeader("id"), std::nullopt);
}

TEST(CSVWriter, AnIncompleteBufferIsReportedAndWrittenWithEmptyValues) {
    ScratchDir dir;
    LogCapture log;
    {
        CSVWriter writer(dir / "t.csv", Row{"id", "text"});
        writer.GetDataLineBuffer().AddLineValue("id", "velx.a");
        // The missing value is written as an empty quoted one, so the line keeps its two columns
        // and the assert is what reveals the gap.
        writer.WriteLineBuffer();
    }
    EXPECT_EQ(ReadFile(dir / "t.csv"), "\"id\";\"text\"\n\"velx.a\";\"\"\n");
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{
                                     "Should not try to write in a csv with fewer elements than "
                                     "headers, the buffer has non initialized values : CSVDataLineBuffer"}));
}

TEST(CSVReaderHelper, SplitsTabSeparatedLines) {
    struct Case {
        std::string line;
        Row fields;
    };
    // Empty fields at the start or in the middle count, a trailing tab adds none, yet a trailing
    // carriage return adds an empty one. Enclosing quotes are dropped while doubled quotes inside
    // stay doubled. An unclosed quote is kept as text, and the tab after it splits as usual.
    const Case cases[] = {
        {"a\t\tb", {"a", "", "b"}},
        {"a\tb\t", {"a", "b"}},
        {"\ta", {"", "a"}},
        {"\"tab\tinside\"\t\"say \"\"hi\"\"\"\tend", {"tab\tinside", "say \"\"hi\"\"", "end"}},
        {"\"\"\tx", {"", "x"}},
        {"key\ttext\r", {"key", "text", ""}},
        {"\"unclosed\tx", {"\"unclosed", "x"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CSVReaderHelper::SplitCsvLine(c.line), c.fields);
    }
}

TEST(CSVReaderHelper, GridHasOneColumnAndOneRowToSpare) {
    // The grid is indexed by column, then row: two columns and two rows give 3 by 3, and
    // grid[0][1] is the first column of the second row. Unlike SplitCsvLine, the grid reduces
    // doubled quotes to single ones.
    const auto grid = CSVReaderHelper::SplitCsvGrid("a\tb\n\"c \"\"d\"\"\"\te");
    ASSERT_EQ(grid.size(), 3u);
    for (const auto& column : grid) EXPECT_EQ(column.size(), 3u);
    EXPECT_EQ(grid[0][0], "a");
    EXPECT_EQ(grid[1][0], "b");
    EXPECT_EQ(grid[0][1], "c \"d\"");
    EXPECT_EQ(grid[1][1], "e");
    EXPECT_EQ(grid[2][0], std::nullopt);
    EXPECT_EQ(grid[0][2], std::nullopt);

    LogCapture log;
    CSVReaderHelper::DebugOutputGrid(grid);
    // A bar follows every cell, unset ones included, so the spare row prints as three bars.
    EXPECT_EQ(log.others, (std::vector<std::string>{"a|b||\nc \"d\"|e||\n|||\n"}));
}

TEST(CSVReaderHelper, TurnsKeyAndTextRowsIntoPackEntries) {
    ScratchDir dir;
    // The rows cover a byte-order mark with blanks around the key, a text without a key, an empty
    // line, the [newline] marker, a key without a text and a repeated key.
    WriteFile(dir / "fr.tsv",
              "\xEF\xBB\xBF velx.ui.ok \tD'accord\r\n"
              "\t orphan text\r\n"
              "\r\n"
              "velx.ui.quit\t\"Quitter ?[newline]\"\"Vraiment\"\"\"\r\n"
              "velx.ui.empty\r\n"
              "velx.ui.ok\tD'accord\r\n");
    const auto text = CSVReaderHelper::Load(dir / "fr.tsv");
    ASSERT_TRUE(text);
    Internationalization::TranslationPack pack;
    CSVReaderHelper::CSVtoTSP(CSVReaderHelper::SplitCsvGrid(*text), pack);
    // The orphan text makes no entry, the key without a text still makes one, and the repeated key
    // counts once.
    EXPECT_EQ(pack.GetAllIds(), (std::set<std::string>{"velx.ui.ok", "velx.ui.quit", "velx.ui.empty"}));
    EXPECT_EQ(pack.Translate("velx.ui.ok", ""), "D'accord");
    EXPECT_EQ(pack.Translate("velx.ui.quit", ""), "Quitter ?\n\"Vraiment\"");
}

TEST(CSVReaderHelper, LoadLogsAFileItCannotRead) {
    ScratchDir dir;
    LogCapture log;
    log.Expect("Cannot open");
    // A missing file gives an empty optional and a single message naming it, not an exception or
    // an assert.
    EXPECT_EQ(CSVReaderHelper::Load(dir / "missing.tsv"), std::nullopt);
    ASSERT_EQ(log.others.size(), 1u);
    EXPECT_NE(log.others[0].find("missing.tsv"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Tools::CSV
