/*
 * Checks the parser of the game's tables: how text becomes rows and cells, and what the errors
 * say. Most tests go through Parse, which names the table Pets, and then ask the rows for texts,
 * lists or numbers. Bad structure, such as a repeated key, fails while parsing; a bad or missing
 * cell fails only when it is asked for. One test compares the parser with the regular expressions
 * that it publishes, on random texts.
 */
#include "core/streams/csv_stream.h"

#include <locale>
#include <regex>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/services/random.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

// Gives the keys in the order in which the table walks its rows, which the tests compare with the
// order in the text.
Texts KeysOf(const Table& table) {
    Texts keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    return keys;
}

Table Parse(std::string_view text, bool allowNull = true) {
    return CSVStream::Parse("Pets", text, allowNull);
}

// A plain splitter to measure the parser against. It keeps empty pieces, also at the ends:
// splitting \"a,,b,\" at commas gives a, nothing, b and nothing.
Texts SplitBy(const std::regex& pattern, const std::string& text) {
    Texts pieces;
    auto start = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    // The piece behind the last match is added even if it is empty; without any match it is the
    // whole text.
    pieces.emplace_back(start, text.end());
    return pieces;
}

TEST(CSVStream, KeepsRowOrderAndQuotesAndTrimsCellsButNotKeys) {
    // The text starts with a byte order mark, which must not become part of the first column's
    // name. The first row has a cell more than there are columns, and the second has one less.
    const Table table = Parse("\xEF\xBB\xBFId, Name ,Toys\n z ,\"Fox, red\", a|b| ,extra\na,Bat");
    EXPECT_THAT(KeysOf(table), ElementsAre(" z ", "a"));
    // The same field serves twice: as a key it keeps its blanks, as a cell it loses them.
    EXPECT_EQ(table.At(" z ").Text("Id"), "z");
    EXPECT_EQ(table.At(" z ").Text("Name"), "\"Fox, red\"");
    // The blank behind the last bar is trimmed away with the cell's end, which leaves an empty
    // third item.
    EXPECT_THAT(table.At(" z ").List("Toys"), ElementsAre("a", "b", ""));
    // A row that ends early lacks the cell altogether; that is not the same as having an empty
    // one.
    EXPECT_FALSE(table.At("a").Has("Toys"));
}

TEST(CSVStream, TrimsEveryWhiteSpaceCharacterFromBothEndsOfCellsAndColumnNames) {
    constexpr std::string_view kNoBreak = "\xC2\xA0";
    constexpr std::string_view kIdeographic = "\xE3\x80\x80";
    // The blanks here take one, two or three bytes in UTF-8, so the trimming has to go by whole
    // characters. One between two words stays where it is.
    const std::pair<std::string, std::string> cases[] = {
        {"  Fox  ", "Fox"},
        {"\tFox \t", "Fox"},
        {Format("{0}Fox{0}", kNoBreak), "Fox"},
        {Format("{0}여우 {0}", kIdeographic), "여우"},
        {Format("{}Red{}Fox\t", kIdeographic, kNoBreak), Format("Red{}Fox", kNoBreak)},
        {Format(" {}\t{} ", kNoBreak, kIdeographic), ""},
        {"    ", ""},
    };
    for (const auto& [cell, expected] : cases) {
        // The column's name is wrapped in such blanks as well, and must still be found as Name.
        const Table table = Parse(Format("Id,{}Name{}\n7,{}", kNoBreak, kIdeographic, cell));
        EXPECT_EQ(table.At("7").Text("Name"), expected) << testing::PrintToString(cell);
    }
}

TEST(CSVStream, EmptyLinesAreRowsOnlyWhenAllowed) {
    EXPECT_TRUE(Parse("Id,Name").empty());
    // The line break after the header opens one more line, which is a row with an empty key.
    EXPECT_THAT(KeysOf(Parse("Id,Name\n")), ElementsAre(""));
    // With false, a line is dropped when its key is empty, even if it has other cells, as the one
    // with Bat does.
    EXPECT_THAT(KeysOf(Parse("Id,Name\n\n,Bat\n1,Fox\n", false)), ElementsAre("1"));
    // Two empty lines are two rows with the same empty key, and a repeated key is fatal.
    EXPECT_THROW(Parse("Id,Name\n\n"), FatalError);
}

TEST(CSVStream, SplitsAsTheRegularExpressionsDo) {
    const std::regex lineBreak{std::string(CSVStream::LINE_SPLIT_RE)};
    const std::regex separator{std::string(CSVStream::SPLIT_RE)};
    constexpr int kLength = 10;
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    RandomGenerator random(1);
    for (int round = 0; round < 3000; ++round) {
        // Ten characters can hold at most ten separators, which makes eleven fields, so each field
        // has a column of its own, named by its position.
        std::string text = "0,1,2,3,4,5,6,7,8,9,10\n";
        // Commas and quotes occur more than once in the list, so they are drawn more often than
        // the other characters.
        for (int at = 0; at < kLength; ++at) text += ",,,\"\"abcd\r\n"[random.Range(0, 11)];
        SCOPED_TRACE(testing::PrintToString(text));

        const Texts lines = SplitBy(lineBreak, text);
        OrderedMap<Texts> expected;
        bool hasRepeatedKey = false;
        for (std::size_t at = 1; at < lines.size(); ++at) {
            const Texts fields = SplitBy(separator, lines[at]);
            // Add returns false for a key that is already there. The parser must refuse such a
            // text, so there is no table to compare.
            hasRepeatedKey |= !expected.Add(fields.front(), fields);
        }
        if (hasRepeatedKey) {
            ASSERT_THROW(Parse(text), FatalError);
            continue;
        }
        const Table table = Parse(text);
        ASSERT_EQ(table.size(), expected.size());
        for (const auto& [key, row] : table) {
            Texts cells;
            // Columns are named 0, 1, 2 and so on, so counting up until one is missing collects
            // exactly the cells of the row.
            while (row.Has(std::to_string(cells.size()))) {
                cells.push_back(row.Text(std::to_string(cells.size())));
            }
            ASSERT_EQ(cells, expected.At(key));
        }
    }
}

TEST(CSVStream, SurvivesLinesOfAMegabyte) {
    constexpr std::size_t kMegabyte = 1 << 20;
    // Each comma stands between an opening and a closing quote, so the whole megabyte is one cell.
    std::string quoted;
    while (quoted.size() < kMegabyte) quoted += "\",\"";
    // The second row is the opposite case: a million separators, with far more cells than there
    // are columns.
    const Table table = Parse("Id,Text\n1," + quoted + "\n2" + std::string(kMegabyte, ','));
    EXPECT_EQ(table.At("1").Text("Text"), quoted);
    EXPECT_EQ(table.At("2").Text("Text"), "");
    // The message has to shorten the cell, or it would carry the whole megabyte.
    EXPECT_THAT([&] { table.At("1").Int("Text"); },
                ThrowsMessage<FatalError>(testing::SizeIs(testing::Lt(200))));
}

TEST(CSVStream, ErrorsNameTableRowColumnAndWhatIsWrong) {
    // Matches the start that the errors share: the table, the row with key 7 and the column,
    // followed by the complaint.
    const auto fails = [](const char* column, const std::string& problem) {
        return ThrowsMessage<FatalError>(
            HasSubstr(Format("table Pets, row \"7\", column \"{}\": {}", column, problem)));
    };
    EXPECT_THAT([] { Parse("Id,Age\n7,1\n7,2"); }, fails("Id", "two rows have this key"));
    // Row 6 has too few cells to reach the second Age, so the error names row 7, the first that
    // fills both.
    EXPECT_THAT([] { Parse("Id,Age, Age\n6,1\n7,1,2"); }, fails("Age", "two columns have this name"));
    // The columns come first.
    EXPECT_THAT([] { Parse("Id,Age, Age\n7,1\n7,1,2"); }, fails("Age", "two columns have this name"));
    EXPECT_THAT([] { Parse("Id,Age\n7").At("7").Text("Age"); }, fails("Age", "the cell is missing"));
    // A column that the table does not have gives the same complaint as a row that is too short.
    EXPECT_THAT([] { Parse("Id,Age\n7,1").At("7").Text("Size"); }, fails("Size", "the cell is missing"));
    // The last of these is one more than the largest int, 2147483647.
    for (const std::string cell : {"", "x", "1.5", "1 2", "+-1", "2147483648"}) {
        EXPECT_THAT([&] { Parse("Id,Age\n7," + cell).At("7").Int("Age"); },
                    fails("Age", Format("\"{}\" is not a whole number", cell)))
            << cell;
    }
    // Neither nan nor inf counts as a number, and 1e99 is far beyond the range of a float.
    for (const std::string cell : {"", "1.5m", "nan", "inf", "1e99"}) {
        EXPECT_THAT([&] { Parse("Id,Age\n7," + cell).At("7").Float("Age"); },
                    fails("Age", Format("\"{}\" is not a number", cell)))
            << cell;
    }
}

TEST(CSVStream, ErrorsShortenALongCellBetweenLetters) {
    const std::string forty(40, 'x');
    // Forty bytes are shown at most. A Korean letter takes three, so thirteen letters make 39
    // bytes, and a cut at exactly 40 would split the fourteenth.
    const std::pair<std::string, std::string> cases[] = {
        {forty, forty},
        {forty + "y", forty + "..."},
        {"가나다라마바사아자차카타파하", "가나다라마바사아자차카타파..."},  // Forty-two bytes.
    };
    for (const auto& [cell, shown] : cases) {
        EXPECT_THAT([&] { Parse("Id,Age\n7," + cell).At("7").Int("Age"); },
                    ThrowsMessage<FatalError>(HasSubstr(": \"" + shown + "\" is not a whole number")))
            << cell;
    }
}

TEST(CSVStream, NumbersIgnoreALocaleWithADecimalComma) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet and deletes it with its last user.
    const std::locale before = std::locale::global(std::locale(std::locale(), new DecimalComma));
    // In this locale the point groups thousands, so a reader that followed it would take 1.250 for
    // 1250.
    const TableRow row = Parse("Id,Speed,Hp\n7,1.250,+1200").At("7");
    const std::string printed = Format("{} {}", row.Float("Speed"), row.Int("Hp"));
    // The old locale is put back before the check, so a failed expectation does not leave the
    // comma to later tests.
    std::locale::global(before);
    EXPECT_EQ(printed, "1.25 1200");
}

}  // namespace
}  // namespace thicket
