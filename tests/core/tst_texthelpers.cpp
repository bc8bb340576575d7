/*
 * Checks the text helpers for fields and prices: cutting and padding by character, trimming
 * blanks, finding and naming characters for messages, rounding, parsing and formatting numbers
 * with a decimal comma, and normalising price text. Every group except the character checks is a
 * QTest table whose rows the matching slot fetches and passes to one helper, so a new case is a
 * new row. Throughout, a character beyond the Basic Multilingual Plane and a lone surrogate each
 * count as one character, and negative amounts round half away from zero.
 */
#include "core/TextHelpers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace brisella;

class TestTextHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutting_data();
    void cutting();
    void trimming_data();
    void trimming();
    void characters();
    void roundTo_data();
    void roundTo();
    void parseNumber_data();
    void parseNumber();
    void formatNumber_data();
    void formatNumber();
    void normaliseMoneyText_data();
    void normaliseMoneyText();
};

void TestTextHelpers::cutting_data()
{
    // One table serves four helpers. The function column picks FitField, Left, Right or Mid, and a
    // is the width or count, or Mid's position. b is Mid's length and is ignored by the others.
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("expected");

    // FitField trims first, then pads with spaces or cuts to exactly the width. '  Acqua  ' trims
    // to five characters and gets one space to reach 6.
    QTest::newRow("FitField pads") << u"fit"_qs << u"  Acqua  "_qs << 6 << 0 << u"Acqua "_qs;
    QTest::newRow("FitField cuts") << u"fit"_qs << u"  Acqua  "_qs << 3 << 0 << u"Acq"_qs;
    QTest::newRow("FitField empty") << u"fit"_qs << QString() << 12 << 0 << QString(12, u' ');
    QTest::newRow("FitField counts characters, not bytes") << u"fit"_qs << u"Caffè"_qs << 5 << 0 << u"Caffè"_qs;
    // A width or count of zero or below gives an empty string, and a count past the end gives the
    // whole text.
    QTest::newRow("FitField width 0") << u"fit"_qs << u"x"_qs << 0 << 0 << QString();
    QTest::newRow("Right shorter") << u"right"_qs << u"12,5"_qs << 2 << 0 << u",5"_qs;
    QTest::newRow("Right whole") << u"right"_qs << u"5"_qs << 2 << 0 << u"5"_qs;
    QTest::newRow("Right 0") << u"right"_qs << u"abc"_qs << 0 << 0 << QString();
    QTest::newRow("Left shorter") << u"left"_qs << u"Vino rosso"_qs << 4 << 0 << u"Vino"_qs;
    QTest::newRow("Left whole") << u"left"_qs << u"Vino"_qs << 65535 << 0 << u"Vino"_qs;
    QTest::newRow("Left negative") << u"left"_qs << u"Vino"_qs << -3 << 0 << QString();
    // Mid counts positions from 1, so position 6 of 'Vino rosso' is 'r'. A length past the end
    // stops at the end.
    QTest::newRow("Mid middle") << u"mid"_qs << u"Vino rosso"_qs << 6 << 50 << u"rosso"_qs;
    // Position 0 is taken as 1, so this gives the first four characters.
    QTest::newRow("Mid position 0 is 1") << u"mid"_qs << u"Vino rosso"_qs << 0 << 4 << u"Vino"_qs;
    // A start past the end gives an empty string.
    QTest::newRow("Mid beyond end") << u"mid"_qs << u"Vino"_qs << 5 << 3 << QString();
    QTest::newRow("Mid last character") << u"mid"_qs << u"Vino"_qs << 4 << 3 << u"o"_qs;
    // A character beyond the Basic Multilingual Plane is one character, never two units.
    const QString diavola = u"Diavola \U0001F336 piccante"_qs;
    // diavola is 18 characters: 'Diavola ' is 8, the emoji 1 and ' piccante' 9. Width 19 therefore
    // adds exactly one space.
    QTest::newRow("FitField pads an emoji as one") << u"fit"_qs << diavola << 19 << 0 << diavola + u" "_qs;
    QTest::newRow("FitField cuts after the emoji") << u"fit"_qs << diavola << 9 << 0 << u"Diavola \U0001F336"_qs;
    // Width 1 keeps one whole emoji, two UTF-16 units, rather than half of one.
    QTest::newRow("FitField never cuts an emoji in half")
        << u"fit"_qs << u"\U0001F336\U0001F336"_qs << 1 << 0 << u"\U0001F336"_qs;
    QTest::newRow("Left takes the emoji whole") << u"left"_qs << diavola << 9 << 0 << u"Diavola \U0001F336"_qs;
    // The last 10 characters are the emoji plus the 9 of ' piccante'.
    QTest::newRow("Right takes the emoji whole") << u"right"_qs << diavola << 10 << 0 << u"\U0001F336 piccante"_qs;
    // Positions 9, 10 and 11 are the emoji, the space and 'p'.
    QTest::newRow("Mid counts the emoji as one position") << u"mid"_qs << diavola << 9 << 3 << u"\U0001F336 p"_qs;
    QTest::newRow("Mid after an emoji") << u"mid"_qs << diavola << 11 << 50 << u"piccante"_qs;
    // The lone low surrogate is position 2, so position 3 is 'x'.
    QTest::newRow("lone surrogate is one character") << u"mid"_qs << u"a\xDC00x"_qs << 3 << 1 << u"x"_qs;
}

void TestTextHelpers::cutting()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, expected);
    QString result;
    // Any function name other than fit, left or right calls Mid.
    if (function == u"fit")
        result = FitField(text, a);
    else if (function == u"left")
        result = Left(text, a);
    else if (function == u"right")
        result = Right(text, a);
    else
        result = Mid(text, a, b);
    QCOMPARE(result, expected);
}

void TestTextHelpers::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Controls below U+0020 and spaces are cut at both ends, but only there.
    QTest::newRow("controls at both ends") << u"\t\r\n \x01Sala 2\x1F \x01"_qs << u"Sala 2"_qs;
    // DEL is not a blank, and controls inside the text stay.
    QTest::newRow("inside kept; DEL is no blank") << u" Sala\x1F 2\x7F "_qs << u"Sala\x1F 2\x7F"_qs;
    QTest::newRow("blanks only") << u"   "_qs << QString();
    QTest::newRow("no-break spaces only") << u"\u00A0\u00A0\u00A0"_qs << QString();
    // Unicode spaces such as no-break, em, ideographic and narrow no-break spaces count as blanks
    // too.
    QTest::newRow("wide and narrow spaces around") << u"\u00A0\u2003Sala 2\u3000\u202F\u205F"_qs << u"Sala 2"_qs;
    QTest::newRow("line and paragraph separators, next line") << u"\u2028\u0085x\u2029"_qs << u"x"_qs;
    QTest::newRow("inner no-break space kept") << u" Sala\u00A02 "_qs << u"Sala\u00A02"_qs;
    // Invisible, but not white space: table names refuse it instead.
    QTest::newRow("zero-width space stays") << u"\u200Bx"_qs << u"\u200Bx"_qs;
}

void TestTextHelpers::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The QString and view versions must agree. FitField must trim the same way, so its width-3
    // result equals the trimmed text padded and cut to 3.
    QCOMPARE(trimBlanks(text), expected);
    QCOMPARE(trimBlanksView(text), expected);
    QCOMPARE(FitField(text, 3), Left(expected + u"   "_qs, 3));
}

// The helpers that find and name characters for the messages.
void TestTextHelpers::characters()
{
    // 'Ramen ' is 6 characters and the emoji one more, so 7, though the string holds 8 UTF-16
    // units.
    QCOMPARE(characterCount(u"Ramen \U0001F35C"_qs), 7);
    QCOMPARE(characterCount(u"\xD83Cx"_qs), 2); // a lone surrogate is one character
    const auto notLatin1 = [](char32_t c) { return c > 0xFF; };
    // Each rejected character appears once, in order of first appearance: the repeated emoji and ō
    // come out as two characters, and Latin-1 letters pass the predicate.
    QCOMPARE(offendingCharacters(u"\U0001F336 Ky\u014Dto \U0001F336\u014D"_qs, notLatin1), u"\U0001F336\u014D"_qs);
    QCOMPARE(offendingCharacters(u"Caff\u00E8"_qs, notLatin1), QString());
    // Characters are separated by spaces. Visible ones show as themselves, while invisible or
    // control ones, here a right-to-left override, a no-break space and a bell, show as U+ with at
    // least four hex digits.
    QCOMPARE(describeCharacters(u"/\U0001F35C\u202E\u00A0\x07:"_qs), u"/ \U0001F35C U+202E U+00A0 U+0007 :"_qs);
    // Beyond the Basic Multilingual Plane the code takes five hex digits, with no padding beyond
    // what it needs.
    QCOMPARE(describeCharacters(u"\U000E0001"_qs), u"U+E0001"_qs);
}

void TestTextHelpers::roundTo_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // RoundTo rounds half away from zero at the given number of decimals.
    QTest::newRow("half up at 4") << 1.23456 << 4 << 1.2346;
    QTest::newRow("three decimals stay") << 3.125 << 4 << 3.125;
    QTest::newRow("2.5 to 0") << 2.5 << 0 << 3.0;
    // A negative decimal count rounds to whole units: 2.4 gives 2, not the 0 that rounding to
    // hundreds would give.
    QTest::newRow("negative decimals scale 1") << 2.4 << -2 << 2.0;
    QTest::newRow("one decimal") << 0.25 << 1 << 0.3;
    QTest::newRow("ten ninety-nine") << 10.999999 << 4 << 11.0;
    // 0.1 + 0.2 is slightly above 0.3 in binary, and rounding at four decimals brings it back to
    // 0.3.
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << 4 << 0.3;
    // 1.03125 is exact in binary, a true half at the fifth decimal, so it goes up to 1.0313.
    QTest::newRow("exact half") << 1.03125 << 4 << 1.0313;
    // Negative amounts round as their positive counterparts: half away from zero.
    QTest::newRow("-2 stays") << -2.0 << 4 << -2.0;
    QTest::newRow("-1,2345 stays") << -1.2345 << 4 << -1.2345;
    QTest::newRow("negative half up at 4") << -1.23456 << 4 << -1.2346;
    QTest::newRow("negative exact half") << -1.03125 << 4 << -1.0313;
    QTest::newRow("-2.5 to 0") << -2.5 << 0 << -3.0;
    // A negative value smaller than half a step rounds to zero.
    QTest::newRow("negative below the step") << -0.00004 << 4 << 0.0;
}

void TestTextHelpers::roundTo()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(RoundTo(value, decimals), expected);
}

void TestTextHelpers::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    // ParseNumber accepts an optional sign, digits with a comma as decimal mark, and an optional E
    // exponent, with spaces only around the number. Anything else gives no value.
    QTest::newRow("integer") << u"12"_qs << true << 12.0;
    QTest::newRow("decimal comma") << u"12,5"_qs << true << 12.5;
    QTest::newRow("blanks around") << u"  4  "_qs << true << 4.0;
    QTest::newRow("leading zeros") << u"007"_qs << true << 7.0;
    QTest::newRow("plus sign") << u"+3"_qs << true << 3.0;
    QTest::newRow("minus sign") << u"-3,5"_qs << true << -3.5;
    // Either side of the comma may be empty, even both, so ',' parses as 0.
    QTest::newRow("no integer part") << u",5"_qs << true << 0.5;
    QTest::newRow("no fraction digits") << u"5,"_qs << true << 5.0;
    QTest::newRow("lone comma") << u","_qs << true << 0.0;
    QTest::newRow("exponent") << u"1,5E2"_qs << true << 150.0;
    QTest::newRow("exponent lower case, negative") << u"25e-1"_qs << true << 2.5;
    // An E with no digits after it, signed or not, is ignored rather than rejected.
    QTest::newRow("exponent without digits") << u"3E"_qs << true << 3.0;
    QTest::newRow("exponent sign without digits") << u"3e+"_qs << true << 3.0;
    // Underflow is accepted as 0, while overflow is rejected, whether it comes from the exponent
    // or from 400 plain nines.
    QTest::newRow("underflow is zero") << u"1E-400"_qs << true << 0.0;
    QTest::newRow("long fraction") << u"0,1000000000000000000000000000001"_qs << true << 0.1;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blanks only") << u"   "_qs << false << 0.0;
    QTest::newRow("lone sign") << u"-"_qs << false << 0.0;
    // A point is never a decimal or thousands mark, so any text with one is rejected.
    QTest::newRow("point") << u"1.5"_qs << false << 0.0;
    QTest::newRow("two commas") << u"1,2,3"_qs << false << 0.0;
    QTest::newRow("thousands point") << u"1.000,00"_qs << false << 0.0;
    QTest::newRow("currency sign") << u"\u20AC 5"_qs << false << 0.0;
    QTest::newRow("letter") << u"5a"_qs << false << 0.0;
    // Only spaces count as blanks around the number, so a leading tab makes it fail.
    QTest::newRow("tab is not a blank here") << u"\t5"_qs << false << 0.0;
    QTest::newRow("inner blank") << u"1 000"_qs << false << 0.0;
    QTest::newRow("exponent alone") << u"E5"_qs << false << 0.0;
    QTest::newRow("overflow") << u"1E400"_qs << false << 0.0;
    QTest::newRow("huge exponent digits") << u"1E99999999999999999999"_qs << false << 0.0;
    QTest::newRow("overflow by digits") << QString(400, u'9') << false << 0.0;
}

void TestTextHelpers::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> parsed = ParseNumber(text);
    QCOMPARE(parsed.has_value(), ok);
    // The value is compared only when parsing succeeded. Failing rows hold 0.0 just to fill the
    // column.
    if (ok)
        QCOMPARE(*parsed, value);
}

void TestTextHelpers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // FormatNumber writes a comma and drops trailing zeros and a bare comma.
    QTest::newRow("twelve") << 12.0 << u"12"_qs;
    QTest::newRow("twelve and a half") << 12.5 << u"12,5"_qs;
    // Values are rounded to 15 significant digits, so 0.1 + 0.2 shows as 0,3 and 1/3 as fifteen
    // 3s.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << u"0,3"_qs;
    QTest::newRow("ten times 0.1") << 0.9999999999999999 << u"1"_qs;
    QTest::newRow("one ten-thousandth") << 0.0001 << u"0,0001"_qs;
    // Fixed notation holds down to 0.00001. Smaller values, and values of 1e15 and above, switch
    // to E notation with no plus sign or padding.
    QTest::newRow("smallest fixed") << 0.00001 << u"0,00001"_qs;
    QTest::newRow("below fixed range") << 0.000001 << u"1E-6"_qs;
    QTest::newRow("negative") << -3.25 << u"-3,25"_qs;
    QTest::newRow("zero") << 0.0 << u"0"_qs;
    // Negative zero prints without a sign.
    QTest::newRow("negative zero") << -0.0 << u"0"_qs;
    QTest::newRow("fifteen digits") << 123456789012345.0 << u"123456789012345"_qs;
    QTest::newRow("ten to the fifteenth") << 1e15 << u"1E15"_qs;
    QTest::newRow("rounded to 15 digits") << 1.0 / 3.0 << u"0,333333333333333"_qs;
    QTest::newRow("twelve-digit price") << 123456789012.0 << u"123456789012"_qs;
}

void TestTextHelpers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(value), expected);
}

void TestTextHelpers::normaliseMoneyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Text that reads as a number is rounded to four decimals and written with at least two, so
    // 12,5 becomes 12,50 while 3,125 keeps three.
    QTest::newRow("12") << u"12"_qs << u"12,00"_qs;
    QTest::newRow("12,5") << u"12,5"_qs << u"12,50"_qs;
    QTest::newRow("12,10") << u"12,10"_qs << u"12,10"_qs;
    QTest::newRow("12,") << u"12,"_qs << u"12,00"_qs;
    QTest::newRow(",5") << u",5"_qs << u"0,50"_qs;
    QTest::newRow("lone comma") << u","_qs << u"0,00"_qs;
    QTest::newRow("007") << u"007"_qs << u"7,00"_qs;
    QTest::newRow("1,23456") << u"1,23456"_qs << u"1,2346"_qs;
    QTest::newRow("3,125") << u"3,125"_qs << u"3,125"_qs;
    QTest::newRow("blanks around") << u"  4  "_qs << u"4,00"_qs;
    // Text that does not read as a number becomes 0,00.
    QTest::newRow("point") << u"1.5"_qs << u"0,00"_qs;
    QTest::newRow("1,2,3") << u"1,2,3"_qs << u"0,00"_qs;
    QTest::newRow("spaces only") << u"   "_qs << u"   ,00"_qs;
    QTest::newRow("empty") << QString() << u"0,00"_qs;
    // The price field's exit rule, which is this normalisation.
    QTest::newRow("5") << u"5"_qs << u"5,00"_qs;
    QTest::newRow("05") << u"05"_qs << u"5,00"_qs;
    QTest::newRow("5,05") << u"5,05"_qs << u"5,05"_qs;
    QTest::newRow("5,005") << u"5,005"_qs << u"5,005"_qs;
    QTest::newRow("0") << u"0"_qs << u"0,00"_qs;
    QTest::newRow("3,14159") << u"3,14159"_qs << u"3,1416"_qs;
    // 10,999999 rounds to 11 at four decimals, and the extra zeros are cut back to two.
    QTest::newRow("10,999999") << u"10,999999"_qs << u"11,00"_qs;
    QTest::newRow("12 characters, three decimals") << u"12345678,125"_qs << u"12345678,125"_qs;
    QTest::newRow("twelve digits") << u"123456789012"_qs << u"123456789012,00"_qs;
    QTest::newRow("1.50 pasted") << u"1.50"_qs << u"0,00"_qs;
    QTest::newRow("four decimals kept") << u"1,0001"_qs << u"1,0001"_qs;
    // 1,03125 is exact in binary, so this is a true half.
    QTest::newRow("fifth decimal rounded half up") << u"1,03125"_qs << u"1,0313"_qs;
    // A half at the fifth decimal rounds up even where its binary fraction lies just below.
    QTest::newRow("0,00015 is a true half") << u"0,00015"_qs << u"0,0002"_qs;
    // 9999,99995 rounds up at the fifth decimal, and the carry runs through every digit into the
    // whole part.
    QTest::newRow("carry into the whole part") << u"9999,99995"_qs << u"10000,00"_qs;
    // A pasted discount: half away from zero, the same digits as its positive counterpart.
    QTest::newRow("-2") << u"-2"_qs << u"-2,00"_qs;
    QTest::newRow("-1,2345 stays") << u"-1,2345"_qs << u"-1,2345"_qs;
    QTest::newRow("-3,14159") << u"-3,14159"_qs << u"-3,1416"_qs;
    QTest::newRow("-1,00005") << u"-1,00005"_qs << u"-1,0001"_qs;
    // A negative amount that rounds to zero is written without a minus.
    QTest::newRow("negative rounding to zero has no sign") << u"-0,00004"_qs << u"0,00"_qs;
    // Large amounts keep every digit and never take an exponent.
    QTest::newRow("1E20 pasted") << u"1E20"_qs << u"100000000000000000000,00"_qs;
    QTest::newRow("exponent with decimals") << u"1,001001001001E15"_qs << u"1001001001001000,00"_qs;
    // 12345E-3 is 12,345, and its three decimals are kept.
    QTest::newRow("exponent shifting into the decimals") << u"12345E-3"_qs << u"12,345"_qs;
    // These have 18 significant digits, more than a double holds exactly, yet they must come back
    // digit for digit.
    QTest::newRow("eighteen digits") << u"123456789012345678"_qs << u"123456789012345678,00"_qs;
    QTest::newRow("sixteen digits and decimals") << u"1234567890123456,78"_qs << u"1234567890123456,78"_qs;
    // An amount that underflows reads as 0 and is written 0,00.
    QTest::newRow("too small for the step") << u"1E-400"_qs << u"0,00"_qs;
    // An amount that overflows does not read as a number, so it also becomes 0,00.
    QTest::newRow("beyond any number") << u"1E400"_qs << u"0,00"_qs;
}

void TestTextHelpers::normaliseMoneyText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseMoneyText(text), expected);
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
