// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillbill developers

// The mail component against a real SMTP server on 127.0.0.1 (aiosmtpd, run
// by recording_smtp_server.py, which reads each message back with Python's
// email package): what arrives, the signals on the way, how each kind of
// failure is explained, and the remembered addresses.

#include "mail/SendMail.h"
#include "MailSignalLog.h"
#include "RecordingSmtpServer.h"
#include "common/OptionsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <ostream>

using quillbill::OptionsStore;
using quillbill::SendMail;

namespace {

constexpr qint64 noHangMs = 30000;

QByteArray everyByteValue(int rounds)
{
    QByteArray bytes;
    for (int round = 0; round < rounds; ++round) {
        for (int value = 0; value < 256; ++value)
            bytes.append(static_cast<char>(value));
    }
    return bytes;
}

// Text that quoted-printable has to work for: characters outside ASCII and
// the BMP, "=", a line longer than a mail line may be, whitespace at line
// ends, and a line of a lone dot, which ends the data in SMTP unless stuffed.
const QString awkwardBody = QStringLiteral("Sehr geehrte Frau Müller,\n"
                                           "anbei die Rechnung für März über 1.234,56 € (Rabatt = 5 %).\n"
                                           "\n"
                                           "%1\n"
                                           "Zeile mit Leerzeichen am Ende   \n"
                                           "Tab\tmitten und am Ende\t\n"
                                           ".\n"
                                           "..zwei Punkte\n"
                                           "Grüße 😀\n")
                                .arg(QString(200, QLatin1Char('x')));

class SendMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.clear();
        ASSERT_TRUE(server.start()) << "the SMTP server did not start: " << server.output().toStdString();
    }

    // Addressed to the test server, with plain text and no attachment.
    void address(SendMail& mail) const
    {
        mail.setSMTPHost(server.url());
        mail.setSenderAddress(QStringLiteral("buero@example.com"));
        mail.setRecipientAddress(QStringLiteral("kunde@example.org"));
        mail.setSubject(QStringLiteral("Rechnung"));
        mail.setMessage(QStringLiteral("Guten Tag.\n"));
    }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(files.path()).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "could not write " << path.toStdString();
        return path;
    }

    OptionsStore options;
    RecordingSmtpServer server;
    QTemporaryDir files;
};

// What every message must be, as a mail reader sees it: no defects found, the
// headers a reader expects, a UTF-8 text body, and on the wire 7-bit only,
// CR LF line ends and no line longer than 78 characters.
void expectWellFormed(const QJsonObject& message)
{
    const QJsonArray defects = message["defects"].toArray();
    EXPECT_TRUE(defects.isEmpty()) << QJsonDocument(defects).toJson().toStdString();
    EXPECT_FALSE(message["eight_bit"].toBool());
    EXPECT_EQ(message["bare_line_feeds"].toInt(), 0);
    EXPECT_LE(message["longest_line"].toInt(), 78);
    EXPECT_FALSE(message["date"].isNull()) << "the Date header does not parse";
    EXPECT_TRUE(message["message_id"].toString().startsWith('<')) << message["message_id"].toString().toStdString();
    EXPECT_EQ(message["mime_version"].toString(), "1.0");
    EXPECT_EQ(message["body_content_type"].toString(), "text/plain");
    EXPECT_EQ(message["body_charset"].toString(), "utf-8");
}

TEST_F(SendMailTest, MessageWithAttachmentArrivesIntact)
{
    const QByteArray attachment = everyByteValue(5);
    const QString fileName = QStringLiteral("Rechnung für März 2026 – Müller & Söhne GmbH, Nr. 12345.pdf");
    SendMail mail(options);
    address(mail);
    mail.setSenderAddress(QStringLiteral("Büro Schäfer <buero@example.com>"));
    mail.setSubject(QStringLiteral("Rechnung für März"));
    mail.setMessage(awkwardBody);
    mail.setAttachment(writeFile(fileName, attachment));
    SignalLog log(mail);

    mail.Send();

    ASSERT_EQ(log.failures, QStringList()) << server.output().toStdString();
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject message = messages.first();
    expectWellFormed(message);
    EXPECT_EQ(message["mail_from"].toString(), "buero@example.com");
    EXPECT_EQ(message["rcpt_tos"].toArray(), QJsonArray({"kunde@example.org"}));
    EXPECT_EQ(message["from"].toString(), QStringLiteral("Büro Schäfer <buero@example.com>"));
    EXPECT_EQ(message["to"].toString(), "kunde@example.org");
    EXPECT_EQ(message["subject"].toString(), QStringLiteral("Rechnung für März"));
    EXPECT_EQ(message["content_type"].toString(), "multipart/mixed");
    EXPECT_EQ(message["body"].toString(), awkwardBody);

    const QJsonArray attachments = message["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    const QJsonObject part = attachments.first().toObject();
    EXPECT_EQ(part["filename"].toString(), fileName);
    EXPECT_EQ(part["content_type"].toString(), "application/pdf");
    EXPECT_EQ(QByteArray::fromBase64(part["data"].toString().toLatin1()), attachment);
}

TEST_F(SendMailTest, MessageWithoutAttachmentIsPlainText)
{
    const QString subject = QStringLiteral(
        "Your invoice 12345 for the services of March, with the reminder of the open amount from February");
    SendMail mail(options);
    address(mail);
    mail.setSubject(subject);
    mail.setMessage(awkwardBody);
    SignalLog log(mail);

    mail.Send();

    ASSERT_EQ(log.failures, QStringList()) << server.output().toStdString();
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject message = messages.first();
    expectWellFormed(message);
    EXPECT_EQ(message["content_type"].toString(), "text/plain");
    EXPECT_EQ(message["subject"].toString(), subject);
    EXPECT_EQ(message["body"].toString(), awkwardBody);
    EXPECT_TRUE(message["attachments"].toArray().isEmpty());
}

TEST_F(SendMailTest, StatusAndProgressArriveOnTheCallersThreadWhileSending)
{
    SendMail mail(options);
    address(mail);
    // Large enough that the upload takes many rounds of libcurl's buffer.
    QByteArray noise(2 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    mail.setAttachment(writeFile(QStringLiteral("noise.bin"), noise));
    SignalLog log(mail);

    mail.Send();
    const QStringList eventsWhenSendReturned = log.events;
    // Nothing may still be queued to arrive after Send() has returned.
    QTest::qWait(200);

    EXPECT_EQ(log.events, eventsWhenSendReturned);
    EXPECT_EQ(log.offThread, 0);
    EXPECT_EQ(log.failures, QStringList());
    ASSERT_EQ(log.successes, 1);
    EXPECT_EQ(log.events.last(), "sent");

    const QString statuses = log.statuses.join(QLatin1Char('\n'));
    EXPECT_TRUE(mentions(statuses, QStringLiteral("Connecting to 127.0.0.1:%1...").arg(QUrl(server.url()).port())));
    // The server's own replies: its greeting, the go-ahead for the data and
    // the acceptance the server script gives.
    EXPECT_TRUE(log.hasStatusStartingWith(QStringLiteral("220 "))) << statuses.toStdString();
    EXPECT_TRUE(log.hasStatusStartingWith(QStringLiteral("354 "))) << statuses.toStdString();
    EXPECT_TRUE(log.statuses.contains(QStringLiteral("250 OK: message stored"))) << statuses.toStdString();

    ASSERT_FALSE(log.progress.isEmpty());
    EXPECT_EQ(log.progress.first(), 0);
    EXPECT_EQ(log.progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(log.progress.begin(), log.progress.end()));
    EXPECT_EQ(std::adjacent_find(log.progress.begin(), log.progress.end()), log.progress.end())
        << "a percentage came twice in a row";
    EXPECT_TRUE(std::any_of(log.progress.begin(), log.progress.end(), [](int p) { return p > 0 && p < 100; }))
        << "no percentage between the start and the end";
    ASSERT_EQ(server.messages().size(), 1);
}

TEST_F(SendMailTest, RefusedRecipientIsNamedWithTheServersReason)
{
    SendMail mail(options);
    address(mail);
    mail.setRecipientAddress(QStringLiteral("refuse-me@example.org"));
    SignalLog log(mail);

    mail.Send();

    EXPECT_EQ(log.successes, 0);
    ASSERT_EQ(log.failures.size(), 1);
    const QString explanation = log.failures.first();
    EXPECT_TRUE(mentions(explanation, QStringLiteral("refused the recipient refuse-me@example.org")));
    EXPECT_TRUE(mentions(explanation, QStringLiteral("550 5.1.1 Mailbox unavailable")));
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(SendMailTest, ServerAskingForAuthenticationIsExplained)
{
    SendMail mail(options);
    address(mail);
    mail.setSenderAddress(QStringLiteral("needauth@example.com"));
    SignalLog log(mail);

    mail.Send();

    ASSERT_EQ(log.failures.size(), 1);
    EXPECT_TRUE(mentions(log.failures.first(), QStringLiteral("requires authentication")));
    EXPECT_TRUE(mentions(log.failures.first(), QStringLiteral("530")));
    EXPECT_EQ(log.successes, 0);
}

TEST_F(SendMailTest, ServerThatIsNotRunningRefusesTheConnection)
{
    SendMail mail(options);
    address(mail);
    mail.setSMTPHost(localUrl(freePort()));
    SignalLog log(mail);

    QElapsedTimer clock;
    clock.start();
    mail.Send();

    EXPECT_LT(clock.elapsed(), noHangMs);
    EXPECT_EQ(log.successes, 0);
    ASSERT_EQ(log.failures.size(), 1);
    EXPECT_TRUE(mentions(log.failures.first(), QStringLiteral("connection to the mail server 127.0.0.1:")));
    EXPECT_TRUE(mentions(log.failures.first(), QStringLiteral("was refused")));
}

TEST_F(SendMailTest, SilentServerTimesOutWhileTheCallerKeepsHandlingEvents)
{
    // Takes the connection (the system does, on listen) and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    SendMail mail(options);
    address(mail);
    mail.setSMTPHost(localUrl(silent.serverPort()));
    mail.setTimeouts(2, 4);
    SignalLog log(mail);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);

    QElapsedTimer clock;
    clock.start();
    mail.Send();

    EXPECT_LT(clock.elapsed(), noHangMs);
    EXPECT_EQ(log.successes, 0);
    ASSERT_EQ(log.failures.size(), 1);
    EXPECT_EQ(log.failures.first(),
              QStringLiteral("No answer from 127.0.0.1 on port %1 within 2 seconds.").arg(silent.serverPort()));
    EXPECT_GT(ticks, 0) << "the caller's events were not handled during the send";
}

TEST_F(SendMailTest, CredentialsInTheServerUrlNeverGoInClear)
{
    // Offers AUTH without STARTTLS, as a careless server would, or anyone
    // in between who strips the server's offer of encryption.
    RecordingSmtpServer careless;
    ASSERT_TRUE(careless.start({"--user", "bob", "--password", "s3cret"})) << careless.output().toStdString();
    SendMail mail(options);
    address(mail);
    mail.setSMTPHost(QStringLiteral("smtp://bob:s3cret@127.0.0.1:%1").arg(careless.port()));
    SignalLog log(mail);

    mail.Send();

    EXPECT_EQ(careless.count(QStringLiteral("AUTH")), 0) << "the user name and password went out in clear";
    EXPECT_TRUE(careless.messages().isEmpty());
    EXPECT_EQ(log.successes, 0);
    ASSERT_EQ(log.failures.size(), 1);
    EXPECT_TRUE(mentions(log.failures.first(), QStringLiteral("offers no encryption")));
    EXPECT_FALSE(mentions(log.statuses.join(QLatin1Char('\n')) + log.failures.first(), QStringLiteral("s3cret")));
}

TEST_F(SendMailTest, IncompleteSettingsFailWithoutConnecting)
{
    struct Case {
        const char* what;
        std::function<void(SendMail&)> spoil;
        QString explanationMentions;
    };
    const QString missingFile = QDir(files.path()).filePath(QStringLiteral("Rechnung-fehlt.pdf"));
    const QList<Case> cases{
        {"no sender", [](SendMail& mail) { mail.setSenderAddress(QStringLiteral("  ")); }, QStringLiteral("sender")},
        {"no recipient", [](SendMail& mail) { mail.setRecipientAddress({}); }, QStringLiteral("recipient")},
        {"no server", [](SendMail& mail) { mail.setSMTPHost({}); }, QStringLiteral("server")},
        {"not an SMTP URL", [](SendMail& mail) { mail.setSMTPHost(QStringLiteral("http://127.0.0.1/")); },
         QStringLiteral("smtp://")},
        {"missing attachment", [&](SendMail& mail) { mail.setAttachment(missingFile); },
         QDir::toNativeSeparators(missingFile)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SendMail mail(options);
        address(mail);
        test.spoil(mail);
        SignalLog log(mail);

        mail.Send();

        EXPECT_EQ(log.successes, 0);
        ASSERT_EQ(log.failures.size(), 1);
        EXPECT_TRUE(mentions(log.failures.first(), test.explanationMentions));
        EXPECT_FALSE(log.hasStatusStartingWith(QStringLiteral("Connecting")));
    }
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(SendMailTest, SendingAgainDuringASendIsRefusedAndTheFirstGoesOn)
{
    SendMail mail(options);
    address(mail);
    SignalLog log(mail);
    bool triedAgain = false;
    QObject::connect(&mail, &SendMail::Status, [&] {
        if (!triedAgain) {
            triedAgain = true;
            mail.Send();
        }
    });

    mail.Send();

    ASSERT_TRUE(triedAgain);
    ASSERT_EQ(log.failures.size(), 1);
    EXPECT_TRUE(mentions(log.failures.first(), QStringLiteral("being sent already")));
    EXPECT_EQ(log.successes, 1);
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(SendMailTest, MailerDeletedDuringASendEndsTheSend)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    auto* mail = new SendMail(options);
    address(*mail);
    mail->setSMTPHost(localUrl(silent.serverPort()));
    // Without the cancel the send would wait a whole minute.
    mail->setTimeouts(60, 120);
    const QPointer<SendMail> alive(mail);
    QObject::connect(mail, &SendMail::Status, mail, [mail] { mail->deleteLater(); });

    QElapsedTimer clock;
    clock.start();
    mail->Send();

    EXPECT_LT(clock.elapsed(), noHangMs);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(SendMailTest, RememberedAddressesAreThoseOfTheLastSuccessfulSend)
{
    {
        SendMail mail(options);
        mail.setRememberSettings(true);
        EXPECT_EQ(mail.SenderAddress(), "") << "nothing was sent yet";
        address(mail);
        mail.setSenderAddress(QStringLiteral("Büro <buero@example.com>"));
        mail.Send();
        ASSERT_EQ(server.messages().size(), 1);
    }
    {
        SendMail remembering(options);
        remembering.setRememberSettings(true);
        EXPECT_EQ(remembering.SenderAddress(), QStringLiteral("Büro <buero@example.com>"));
        EXPECT_EQ(remembering.RecipientAddress(), "kunde@example.org");
        // A value set replaces the remembered one.
        remembering.setRecipientAddress(QStringLiteral("andere@example.org"));
        EXPECT_EQ(remembering.RecipientAddress(), "andere@example.org");

        SendMail forgetting(options);
        EXPECT_FALSE(forgetting.RememberSettings());
        EXPECT_EQ(forgetting.SenderAddress(), "");
        EXPECT_EQ(forgetting.RecipientAddress(), "");
    }
    {
        // A failed send remembers nothing.
        SendMail refused(options);
        refused.setRememberSettings(true);
        address(refused);
        refused.setRecipientAddress(QStringLiteral("refuse@example.org"));
        refused.Send();
        // Nor does a successful one that is not to remember.
        SendMail unremembered(options);
        address(unremembered);
        unremembered.setSenderAddress(QStringLiteral("other@example.com"));
        unremembered.Send();
        ASSERT_EQ(server.messages().size(), 2);

        SendMail remembering(options);
        remembering.setRememberSettings(true);
        EXPECT_EQ(remembering.SenderAddress(), QStringLiteral("Büro <buero@example.com>"));
        EXPECT_EQ(remembering.RecipientAddress(), "kunde@example.org");
    }
}

} // namespace
