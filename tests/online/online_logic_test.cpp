// The online windows' logic on plain values: version file, form bodies, status tables, mail composition.
#include "core/text_codec.h"
#include "loopback_peers.h"
#include "online/form_requests.h"
#include "online/mail_form_file.h"
#include "online/mail_form_logic.h"
#include "online/mail_message.h"
#include "online/smtp_events.h"
#include "online/transfer_status.h"
#include "online/version_check.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QTest>

using versioncheck::Outcome;

// classify compares the first number in a 200 reply against 4.08, the running version passed in.
class VersionCheckTest : public QObject {
    Q_OBJECT
private slots:
    void classify_data()
    {
        QTest::addColumn<bool>("replied");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("4.08 LF") << true << 200 << QByteArray("4.08\n") << Outcome::UpToDate;
        QTest::newRow("4.08 CR LF") << true << 200 << QByteArray("4.08\r\n") << Outcome::UpToDate;
        QTest::newRow("4.08 without line end") << true << 200 << QByteArray("4.08") << Outcome::UpToDate;
        // Equal by value counts as up to date, so versions compare as numbers, not as text.
        QTest::newRow("4.080") << true << 200 << QByteArray("4.080\n") << Outcome::UpToDate;
        QTest::newRow("4.07 is older") << true << 200 << QByteArray("4.07\n") << Outcome::UpToDate;
        QTest::newRow("4.09 with news") << true << 200 << QByteArray("4.09\nnews\n") << Outcome::NewerEdition;
        QTest::newRow("5 whole") << true << 200 << QByteArray("5\n") << Outcome::NewerEdition;
        // Leading spaces before the number are allowed.
        QTest::newRow("spaces before") << true << 200 << QByteArray("  4.10\n") << Outcome::NewerEdition;
        // A 200 reply whose body holds no readable number is treated as a connection error.
        QTest::newRow("empty") << true << 200 << QByteArray() << Outcome::ConnectionError;
        QTest::newRow("single LF") << true << 200 << QByteArray("\n") << Outcome::ConnectionError;
        QTest::newRow("spaces only") << true << 200 << QByteArray("   ") << Outcome::ConnectionError;
        QTest::newRow("error page") << true << 200 << QByteArray("<html>") << Outcome::ConnectionError;
        // Any status other than 200 is an error even when the body holds a newer number.
        QTest::newRow("404 with a number") << true << 404 << QByteArray("4.09\n") << Outcome::ConnectionError;
        QTest::newRow("500") << true << 500 << QByteArray("4.09\n") << Outcome::ConnectionError;
        // No reply at all also gives a connection error.
        QTest::newRow("no reply") << false << 0 << QByteArray() << Outcome::ConnectionError;
        QTest::newRow("204 empty") << true << 204 << QByteArray() << Outcome::ConnectionError;
    }
    void classify()
    {
        QFETCH(bool, replied);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Outcome, expected);
        QCOMPARE(versioncheck::classify(replied, status, body, 4.08), expected);
    }

    void shownTextDecodesArabicCodePage()
    {
        const QByteArray body = QByteArray("4.09\n") + QByteArray::fromHex("C7E1D3E1C7E3") + "\n";
        // The shown text decodes the body bytes through the Arabic code page and turns each LF
        // into CR LF.
        QCOMPARE(versioncheck::shownText(body), QStringLiteral("4.09\r\nالسلام\r\n"));
    }
};

class FormRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void encodeValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        // Letters, digits and - _ . ~ pass through unescaped.
        QTest::newRow("plain") << "abc-XYZ_0.9~" << QByteArray("abc-XYZ_0.9~");
        // The form's own delimiters are percent-escaped so a value cannot split into extra fields.
        QTest::newRow("form delimiters") << "a&b=c+d" << QByteArray("a%26b%3Dc%2Bd");
        // A space becomes + and @ is escaped.
        QTest::newRow("space and at") << " x@y.z" << QByteArray("+x%40y.z");
        // Arabic is first encoded in the code page, one byte per letter, then escaped: four
        // letters give four escapes.
        QTest::newRow("arabic in code page") << QStringLiteral("سالم") << QByteArray("%D3%C7%E1%E3");
        // CR and LF are each escaped on their own.
        QTest::newRow("line break") << "a\r\nb" << QByteArray("a%0D%0Ab");
        QTest::newRow("percent") << "100%" << QByteArray("100%25");
    }
    void encodeValue()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(formrequests::encodeValue(value), expected);
    }

    void subscriptionKeepsLeadingSpacesDropsTrailing()
    {
        // Leading spaces survive as "++" while trailing spaces are dropped before encoding after
        // "email=".
        QCOMPARE(formrequests::subscriptionBody(QStringLiteral("  me@example.com  ")),
                 QByteArray("email=++me%40example.com"));
    }

    void invitationHasElevenLinesAndSitesInPlace()
    {
        // The first site is used as given; the second has a fixed page path appended after its
        // trailing slash.
        const QString text =
            formrequests::invitationTemplate(QStringLiteral("https://one.test"), QStringLiteral("https://two.test/"));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        // The final CR LF is removed before splitting, so the eleven lines count no empty trailing
        // entry.
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.at(0), QStringLiteral("السلام عليكم ورحمة الله وبركاته"));
        QVERIFY(lines.at(1).isEmpty());
        QVERIFY(lines.at(2).contains(QStringLiteral("Qorvel  - ( الاصدار  الرابع )")));
        QCOMPARE(lines.at(4), QStringLiteral("وللمزيد عن البرنامج هذا هو موقع البرنامج : "));
        QCOMPARE(lines.at(5), QStringLiteral("https://one.test"));
        QCOMPARE(lines.at(6), QStringLiteral("أو عبر الموقع الآخر للبرنامج : "));
        QCOMPARE(lines.at(7), QStringLiteral("https://two.test/pro/qorvel/qorvel.htm"));
        QVERIFY(lines.at(8).isEmpty());
        QCOMPARE(lines.at(9), QStringLiteral("تحياتي"));
        QCOMPARE(lines.at(10), QStringLiteral("*_*"));
    }

    void previewWithEmptyNameEndsWithEmptySignature()
    {
        // With an empty name the closing greeting line is followed by an empty signature line,
        // giving two CR LF at the end.
        const QString text = formrequests::invitationFor(formrequests::invitationTemplate("s", "t"), QString());
        QVERIFY(text.endsWith(QStringLiteral("تحياتي\r\n\r\n")));
    }

    void statusText_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("state");
        // transferStatusText returns no value for states it leaves untouched; value_or turns that
        // into "-" for the comparison.
        QTest::addColumn<QString>("expected");  // "-" for unchanged
        const int list = int(PostWindow::MailList);
        const int frd = int(PostWindow::SendFrd);
        QTest::newRow("1") << list << 1 << "البحث عن المستضيف";
        QTest::newRow("2") << frd << 2 << "تم تحديد المستضيف";
        QTest::newRow("3") << list << 3 << "يتم الإتصال";
        QTest::newRow("4") << frd << 4 << "تم الإتصال";
        QTest::newRow("5") << list << 5 << "يتم الطلب";
        QTest::newRow("6") << frd << 6 << "تم ارسال الطلب";
        QTest::newRow("7") << list << 7 << "جاري الارسال";
        QTest::newRow("8") << frd << 8 << "جاري الارسال";
        QTest::newRow("9") << list << 9 << "يتم قطع الإتصال";
        QTest::newRow("10") << frd << 10 << "تم قطع الإتصال";
        // State 11 depends on the window: the mail list keeps its text while the invitation shows
        // an error.
        QTest::newRow("11 list unchanged") << list << 11 << "-";
        QTest::newRow("11 friend") << frd << 11 << "حدث خطأ ... تأكد من اتصالك بالانترنت";
        QTest::newRow("12") << list << 12 << "تم الإرسال";
        // 0 and 13 lie outside the handled range 1 to 12 and change nothing.
        QTest::newRow("0 unchanged") << frd << 0 << "-";
        QTest::newRow("13 unchanged") << list << 13 << "-";
    }
    void statusText()
    {
        QFETCH(int, window);
        QFETCH(int, state);
        QFETCH(QString, expected);
        const auto text = transferStatusText(PostWindow(window), state);
        QCOMPARE(text.value_or(QStringLiteral("-")), expected);
    }
};

class MailFormLogicTest : public QObject {
    Q_OBJECT
private slots:
    // validate returns no problem for accepted input, otherwise a title and text that the rows
    // compare by text.
    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("problem");  // empty when accepted
        const QString all = QStringLiteral("يجب إكمال ملء جميع الحقول");
        const QString lineBreak = QStringLiteral("لا يجوز أن يحوي الاسم أو الإيميل أو الموضوع سطراً جديداً");
        const QString shape = QStringLiteral("يرجى كتابة عنوان إيميل صحيح، مثل name@example.com");
        QTest::newRow("good") << "سالم"
                              << "salem@example.com"
                              << "اقتراح"
                              << "نص"
                              << "";
        // Spaces around the address are trimmed before its shape is checked.
        QTest::newRow("address with spaces around") << "سالم"
                                                    << " salem@example.com "
                                                    << "s"
                                                    << "b"
                                                    << "";
        // A field of spaces only counts as empty, the same as a truly empty one.
        QTest::newRow("subject of spaces") << "سالم"
                                           << "a@b.co"
                                           << "   "
                                           << "نص" << all;
        QTest::newRow("empty name") << ""
                                    << "a@b.co"
                                    << "s"
                                    << "b" << all;
        QTest::newRow("empty body") << "n"
                                    << "a@b.co"
                                    << "s"
                                    << "  " << all;
        QTest::newRow("empty address") << "n"
                                       << ""
                                       << "s"
                                       << "b" << all;
        // A line break in the subject, name or address would end the header line, so it is refused
        // with its own message.
        QTest::newRow("LF in subject") << "n"
                                       << "a@b.co"
                                       << "s\nBcc: x@y.z"
                                       << "b" << lineBreak;
        QTest::newRow("CR in name") << "n\r"
                                    << "a@b.co"
                                    << "s"
                                    << "b" << lineBreak;
        QTest::newRow("LF in address") << "n"
                                       << "a@b.co\nx"
                                       << "s"
                                       << "b" << lineBreak;
        // A double quote cannot be stored in mailform.txt, so validate reports the file module's
        // own message.
        QTest::newRow("quote in name") << "Abu \"Ali\""
                                       << "a@b.co"
                                       << "s"
                                       << "b" << mailformfile::doesNotFitMessage();
        // Line breaks are allowed only in the body.
        QTest::newRow("line breaks in body are fine") << "n"
                                                      << "a@b.co"
                                                      << "s"
                                                      << "one\ntwo"
                                                      << "";
        // The address needs an @, a dot in the domain, no angle brackets, no inner spaces, and
        // only ASCII.
        QTest::newRow("no at") << "n"
                               << "salem.example.com"
                               << "s"
                               << "b" << shape;
        QTest::newRow("no domain dot") << "n"
                                       << "salem@localhost"
                                       << "s"
                                       << "b" << shape;
        QTest::newRow("angle brackets") << "n"
                                        << "a@b.co>x"
                                        << "s"
                                        << "b" << shape;
        QTest::newRow("inner space") << "n"
                                     << "a b@c.co"
                                     << "s"
                                     << "b" << shape;
        QTest::newRow("arabic address") << "n"
                                        << "سالم@b.co"
                                        << "s"
                                        << "b" << shape;
    }
    void validate()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, problem);
        const auto found = mailform::validate(name, address, subject, body);
        // An empty expected problem matches only when validate found nothing.
        QCOMPARE(found ? found->text : QString(), problem);
        if (found)
            QCOMPARE(found->title, QStringLiteral("خطأ"));
    }

    void messageEndsBodyWithSmile()
    {
        const MailMessage m =
            mailform::messageFor(QStringLiteral("سالم"), QStringLiteral(" a@b.co "), QStringLiteral("اقتراح"),
                                 QStringLiteral("نص"), QStringLiteral("author@x.test"));
        // messageFor appends "^_^" to the body, trims the sender address and sends to the author
        // address.
        QCOMPARE(m.body, QStringLiteral("نص^_^"));
        QCOMPARE(m.senderAddress, QStringLiteral("a@b.co"));
        QCOMPARE(m.recipient, QStringLiteral("author@x.test"));
    }

    void progressText_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("expected");
        // The bar is 40 characters long, one # per 2.5 percent and = for the rest: 45 percent
        // gives 18 of each kind.
        const auto bar = [](int n) { return QString(n, u'#') + QString(40 - n, u'='); };
        QTest::newRow("0") << 0.0 << "Data (0.00%)" + bar(0);
        QTest::newRow("45") << 45.0 << "Data (45.00%)" + bar(18);
        QTest::newRow("50") << 50.0 << "Data (50.00%)" + bar(20);
        QTest::newRow("100") << 100.0 << "Data (100.00%)" + bar(40);
        // 1.25 percent is half a mark and rounds to even, giving 0; 3.75 percent is 1.5 marks and
        // gives 2.
        QTest::newRow("half rounds down to even") << 1.25 << "Data (1.25%)" + bar(0);
        QTest::newRow("half rounds up to even") << 3.75 << "Data (3.75%)" + bar(2);
        // Out-of-range values are clamped only for the bar; the number is shown as given.
        QTest::newRow("above 100 kept to the bar") << 150.0 << "Data (150.00%)" + bar(40);
        QTest::newRow("below 0 kept to the bar") << -10.0 << "Data (-10.00%)" + bar(0);
    }
    void progressText()
    {
        QFETCH(double, percent);
        QFETCH(QString, expected);
        QCOMPARE(mailform::progressText(percent, QLocale::c()), expected);
    }

    void progressTextUsesTheLocale()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        // The number is formatted by the given locale, so German uses a decimal comma.
        QVERIFY(mailform::progressText(45, german).startsWith(QStringLiteral("Data (45,00%)")));
    }

    void statusLine_data()
    {
        QTest::addColumn<QStringList>("events");  // "D:text", "S:n", "B"
        QTest::addColumn<QString>("expected");
        // The host is taken from the last "Trying host: " debug line and added to the state's
        // text.
        QTest::newRow("connected after trying") << QStringList{"D:Trying host: mx1", "S:3"} << "Connected ... mx1";
        // With no host seen yet, the text ends after "... ".
        QTest::newRow("connecting before any host") << QStringList{"S:2"} << "Connecting ... ";
        QTest::newRow("debug shown unchanged") << QStringList{"D:250 OK"} << "250 OK";
        // State 1 is shown without a host.
        QTest::newRow("looking up has no host")
            << QStringList{"D:Trying host: mx1", "S:1"} << "Looking for mail information";
        QTest::newRow("4") << QStringList{"D:Trying host: h", "S:4"} << "Opening ... h";
        QTest::newRow("5") << QStringList{"D:Trying host: h", "S:5"} << "Opened ... h";
        QTest::newRow("6") << QStringList{"D:Trying host: h", "S:6"} << "Closing ... h";
        QTest::newRow("7") << QStringList{"D:Trying host: h", "S:7"} << "Closed ... h";
        QTest::newRow("8") << QStringList{"D:Trying host: h", "S:8"} << "Sending DATA to h";
        QTest::newRow("9") << QStringList{"D:Trying host: h", "S:9"} << "Disconnecting ... h";
        QTest::newRow("10") << QStringList{"D:Trying host: h", "S:10"} << "Disconnected ... h";
        // A state with no text of its own keeps the last debug line.
        QTest::newRow("unknown state leaves text") << QStringList{"D:hello", "S:11"} << "hello";
        QTest::newRow("latest host wins")
            << QStringList{"D:Trying host: a", "D:Trying host: b", "S:2"} << "Connecting ... b";
        // The host pattern must start the line, so leading spaces hide the host.
        QTest::newRow("pattern needs the prefix") << QStringList{"D:  Trying host: a", "S:2"} << "Connecting ... ";
        // Beginning a send resets the line to "Ready".
        QTest::newRow("begin send") << QStringList{"D:x", "B"} << "Ready";
    }
    void statusLine()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, expected);
        MailStatusLine line(QLocale::c());
        for (const QString& e : events) {
            // Events are written "D:text", "S:n" or "B"; mid(2) drops the two-character tag.
            if (e.startsWith(u'D'))
                line.onDebug(e.mid(2));
            else if (e.startsWith(u'S'))
                line.onStateChange(e.mid(2).toInt());
            else
                line.onBeginSend();
        }
        QCOMPARE(line.text(), expected);
    }

    void failurePutsTheReasonFirstOnALineOfItsOwn_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("firstLine");  // empty: the Arabic text alone
        // The reason forms the first line, its trailing line break is removed, and the Arabic
        // advice follows on its own line; with no reason the advice stands alone.
        QTest::newRow("a reason") << "Couldn't connect to server"
                                  << "Couldn't connect to server";
        QTest::newRow("a reason ending in a line break") << "Failure when receiving data from the peer\n"
                                                         << "Failure when receiving data from the peer";
        QTest::newRow("no reason") << ""
                                   << "";
    }
    void failurePutsTheReasonFirstOnALineOfItsOwn()
    {
        QFETCH(QString, reason);
        QFETCH(QString, firstLine);
        const QString advice =
            QStringLiteral("تعذر الارسال : يرجى معاودة المحاولة مع التأكد من صحة البيانات والاتصال بالانترنت ");
        MailStatusLine line;
        line.onStateChange(3);
        // A normal state change does not mark a failure.
        QVERIFY(!line.failed());
        line.onFailure(reason);
        QCOMPARE(line.text(), firstLine.isEmpty() ? advice : firstLine + u'\n' + advice);
        QVERIFY(line.failed());
        line.onStateChange(99);  // an unknown state changes nothing
        QVERIFY(line.failed());
        line.onBeginSend();
        // Only a new send clears the failure.
        QVERIFY(!line.failed());
    }
};

class MailMessageTest : public QObject {
    Q_OBJECT
private slots:
    void encodedWordsStayShortAndDecodeBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short arabic") << QStringLiteral("اقتراح");
        // Fifty letters cannot fit one encoded word within the line limit, so the header must fold
        // across several words.
        QTest::newRow("fifty arabic letters") << QString(50, QChar(0x0633));
        // headerOf decodes each word on its own, so each four-byte character here must stay whole
        // within one word to decode back.
        QTest::newRow("emoji pairs") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(30);
        QTest::newRow("line break inside") << QStringLiteral("a\r\nBcc: x@y.z");
    }
    void encodedWordsStayShortAndDecodeBack()
    {
        QFETCH(QString, text);
        // The trailing blank line lets headerOf find where the headers end.
        const QByteArray header = "Subject: " + mailmessage::encodedWords(text) + "\r\n\r\n";
        for (const QByteArray& line : header.split('\n'))
            QVERIFY2(line.size() <= 78, line.constData());
        // Dropping the final CR LF CR LF checks that the CR LF in the text never shows up raw as a
        // new header line.
        QVERIFY(!header.left(header.size() - 4).contains("\r\nBcc"));
        QCOMPARE(onlinetest::headerOf(header, "Subject"), text);
    }

    void fromHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        // An ASCII name is quoted before the address in angle brackets.
        QTest::newRow("ascii") << "Salem" << QByteArray("\"Salem\" <a@b.co>");
        // A double quote inside the name is escaped with a backslash.
        QTest::newRow("quotes escaped") << "Sa\"lem" << QByteArray("\"Sa\\\"lem\" <a@b.co>");
        // A non-ASCII name becomes a UTF-8 base64 encoded word without quotes.
        QTest::newRow("arabic") << QStringLiteral("سالم") << QByteArray("=?UTF-8?B?2LPYp9mE2YU=?= <a@b.co>");
        // With no name only the bracketed address is written.
        QTest::newRow("empty") << "" << QByteArray("<a@b.co>");
    }
    void fromHeader()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        QCOMPARE(mailmessage::fromHeader(name, QStringLiteral("a@b.co")), expected);
    }

    void composeGivesMimeHeadersAndUtf8Body()
    {
        MailMessage m{QStringLiteral("سالم"), QStringLiteral("a@b.co"), QStringLiteral("author@x.test"),
                      QStringLiteral("اقتراح"), QStringLiteral("سطر\nنص^_^")};
        // A fixed time with a three-hour offset makes the output repeatable and shows as +0300 in
        // the Date header.
        const QDateTime date(QDate(2024, 3, 5), QTime(9, 7, 1), Qt::OffsetFromUTC, 3 * 3600);
        const QByteArray wire = mailmessage::compose(m, date, "id@b.co");
        // Date comes first, in the mail date format with weekday and numeric offset.
        QVERIFY(wire.startsWith("Date: Tue, 05 Mar 2024 09:07:01 +0300\r\n"));
        QCOMPARE(onlinetest::headerOf(wire, "MIME-Version"), QStringLiteral("1.0"));
        QCOMPARE(onlinetest::headerOf(wire, "Content-Type"), QStringLiteral("text/plain; charset=UTF-8"));
        QCOMPARE(onlinetest::headerOf(wire, "Subject"), QStringLiteral("اقتراح"));
        QCOMPARE(onlinetest::headerOf(wire, "To"), QStringLiteral("<author@x.test>"));
        // The body's LF becomes CR LF; bodyOf decodes base64 when the header says so, so either
        // transfer encoding passes.
        QCOMPARE(onlinetest::bodyOf(wire), QStringLiteral("سطر\r\nنص^_^"));
        for (const QByteArray& line : wire.split('\n'))
            QVERIFY(line.size() <= 78);
    }
};

class SmtpEventMapperTest : public QObject {
    Q_OBJECT
private slots:
    void map_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("debug");
        QTest::addColumn<int>("state");  // 0 for none
        const int info = int(SmtpEventMapper::Source::Info);
        const int in = int(SmtpEventMapper::Source::FromServer);
        const int out = int(SmtpEventMapper::Source::ToServer);
        // The "Trying" line loses its padding and dots and becomes "Trying host: address", the
        // prefix MailStatusLine reads the host from, with state 2.
        QTest::newRow("trying") << info << "  Trying 127.0.0.1:2525..."
                                << "Trying host: 127.0.0.1:2525" << 2;
        QTest::newRow("trying v6") << info << "  Trying [::1]:25..."
                                   << "Trying host: [::1]:25" << 2;
        QTest::newRow("connected") << info << "Connected to 127.0.0.1 (127.0.0.1) port 2525 (#0)"
                                   << "Connected to 127.0.0.1 (127.0.0.1) port 2525 (#0)" << 3;
        QTest::newRow("greeting") << in << "220 host ESMTP"
                                  << "220 host ESMTP" << 4;
        QTest::newRow("mail from") << out << "MAIL FROM:<a@b.co>"
                                   << "MAIL FROM:<a@b.co>" << 5;
        QTest::newRow("data") << out << "DATA"
                              << "DATA" << 8;
        QTest::newRow("quit") << out << "QUIT"
                              << "QUIT" << 6;
        QTest::newRow("bye") << in << "221 Bye"
                             << "221 Bye" << 7;
        QTest::newRow("closing") << info << "Closing connection 0"
                                 << "Closing connection 0" << 9;
        // An ordinary reply is passed on as debug text with no state.
        QTest::newRow("plain reply") << in << "250 OK"
                                     << "250 OK" << 0;
        // The AUTH command's argument is replaced with *** in the debug text.
        QTest::newRow("credentials hidden") << out << "AUTH PLAIN c2VjcmV0"
                                            << "AUTH ***" << 0;
    }
    void map()
    {
        QFETCH(int, source);
        QFETCH(QString, line);
        QFETCH(QString, debug);
        QFETCH(int, state);
        SmtpEventMapper mapper;
        const auto e = mapper.map(SmtpEventMapper::Source(source), line);
        QCOMPARE(e.debug, debug);
        // An event without a state is compared as 0.
        QCOMPARE(e.state ? int(*e.state) : 0, state);
    }

    void onlyTheFirstGreetingOpens()
    {
        SmtpEventMapper mapper;
        // The mapper keeps state between calls, so one mapper serves both greetings.
        QVERIFY(mapper.map(SmtpEventMapper::Source::FromServer, QStringLiteral("220 hi")).state);
        // After STARTTLS the server says 220 again; that opens nothing new.
        QVERIFY(!mapper.map(SmtpEventMapper::Source::FromServer, QStringLiteral("220 go ahead")).state);
    }
};

// mailform.txt: whatever is stored reads back as written, and the line keeps its plain shape.
class MailFormFileTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        // Stored is expected only when neither field holds a CR, an LF or a double quote.
        QTest::addColumn<bool>("stored");
        QTest::newRow("Arabic name") << u"سالم"_qs << u"mine@example.com"_qs << true;
        // Commas and # are harmless because every field is written inside quotes.
        QTest::newRow("comma in name") << u"سالم، أحمد, وعلي"_qs << u"a@b.co"_qs << true;
        QTest::newRow("spaces around") << u"  سالم  "_qs << u" a@b.co "_qs << true;
        QTest::newRow("empty") << QString() << QString() << true;
        QTest::newRow("separators without quotes") << u"#TRUE#,1,"_qs << u"a@b.co"_qs << true;
        QTest::newRow("CR LF and a field in the name") << u"Ali\r\n\",\"x@evil.example"_qs << u"a@b.co"_qs << false;
        QTest::newRow("quoted nickname") << u"Abu \"Ali\""_qs << u"a@b.co"_qs << false;
        QTest::newRow("lone CR") << u"Ali\r"_qs << u"a@b.co"_qs << false;
        QTest::newRow("LF in address") << u"Ali"_qs << u"a@b.co\nx"_qs << false;
        QTest::newRow("quote in address") << u"Ali"_qs << u"\"a\"@b.co"_qs << false;
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(bool, stored);
        testsupport::DataFixture data(false);
        // Existing content is written first so a refused write can be shown to leave it untouched.
        const QByteArray before = "\"old\",\"old@example.com\"\r\n";
        data.write(u"mailform.txt"_qs, before);
        // fitsTheFile predicts, for each field, what write will accept.
        QCOMPARE(mailformfile::fitsTheFile(name) && mailformfile::fitsTheFile(address), stored);

        QString error;
        QCOMPARE(mailformfile::write(data.folder(), {name, address}, &error), stored);
        if (stored) {
            // The read-back entry matches exactly, including surrounding spaces and empty fields.
            QCOMPARE(mailformfile::read(data.folder()), (MailFormEntry{name, address}));
            // The file holds one line: each field quoted, encoded with textcodec, separated by a
            // comma and ended with CR LF.
            QCOMPARE(data.read(u"mailform.txt"_qs),
                     "\"" + textcodec::encode(name) + "\",\"" + textcodec::encode(address) + "\"\r\n");
        } else {
            QVERIFY(!error.isEmpty());
            QCOMPARE(data.read(u"mailform.txt"_qs), before);  // refused, the old names stay
        }
    }
};

// Each test class is registered with the shared test main, which runs them in this order.
QORVEL_TEST(VersionCheckTest)
QORVEL_TEST(MailFormFileTest)
QORVEL_TEST(FormRequestsTest)
QORVEL_TEST(MailFormLogicTest)
QORVEL_TEST(MailMessageTest)
QORVEL_TEST(SmtpEventMapperTest)
#include "online_logic_test.moc"
