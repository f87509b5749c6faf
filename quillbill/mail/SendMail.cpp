// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillbill developers

#include "mail/SendMail.h"

#include "common/OptionsStore.h"
#include "mail/MimeMessage.h"
#include "mail/SmtpTransfer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace quillbill {

namespace {

const QString senderKey = QStringLiteral("Mail Sender");
const QString recipientKey = QStringLiteral("Mail Recipient");

struct Server {
    QString url;
    QString name;
    QString problem;
    // From an "smtp://user:password@host" setting; they never stay in the URL.
    QString userName;
    QString password;
    bool implicitTls = false;
};

Server resolveServer(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QString withScheme = trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("smtp://") + trimmed;
    QUrl url(withScheme, QUrl::StrictMode);
    Server server;
    if (!url.isValid() || url.host().isEmpty()) {
        server.problem =
            QCoreApplication::translate("quillbill::SendMail", "The mail server \"%1\" is not a valid server name.")
                .arg(trimmed);
        return server;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("smtp") && scheme != QLatin1String("smtps")) {
        server.problem =
            QCoreApplication::translate(
                "quillbill::SendMail", "The mail server \"%1\" must be given as smtp://host:port or smtps://host:port.")
                .arg(trimmed);
        return server;
    }
    server.userName = url.userName(QUrl::FullyDecoded);
    server.password = url.password(QUrl::FullyDecoded);
    server.implicitTls = scheme == QLatin1String("smtps");
    // Neither the transfer nor any message gets the user name or password
    // inside the URL.
    url.setUserInfo({});
    server.url = QString::fromLatin1(url.toEncoded());
    server.name = url.authority();
    return server;
}

// Runs `work(reporter)` on a thread of its own while this thread's events
// keep being handled, and returns its result once it has ended. The
// worker's reports are queued to a local loop, which lives on this thread
// until the worker has been joined; the mailer may be deleted by a slot in
// the meantime, so the calls check `self` once they run here.
template <typename Work>
auto runOnWorker(const QPointer<SendMail>& self, std::atomic<bool>& cancel,
                 const std::function<void(int)>& showProgress, Work work)
{
    QEventLoop loop;
    const mail::SmtpReporter reporter{[&loop, self](const QString& line) {
                                          QMetaObject::invokeMethod(
                                              &loop,
                                              [self, line] {
                                                  if (self)
                                                      emit self->Status(line);
                                              },
                                              Qt::QueuedConnection);
                                      },
                                      [&loop, showProgress](int percent) {
                                          QMetaObject::invokeMethod(
                                              &loop, [showProgress, percent] { showProgress(percent); },
                                              Qt::QueuedConnection);
                                      }};
    std::atomic<bool> finished = false;
    decltype(work(reporter)) result{};
    std::thread worker([&] {
        result = work(reporter);
        finished = true;
        // Queued after every report, so they have all been delivered when the
        // loop ends.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application quits; the work is then cut
    // short rather than holding the quit up for a whole timeout.
    if (!finished)
        cancel = true;
    worker.join();
    return result;
}

} // namespace

class SendMail::Private {
public:
    explicit Private(OptionsStore& store) : options(store) {}

    OptionsStore& options;
    bool remember = false;
    QString server;
    // Unset until a setter runs; then the remembered value no longer applies.
    std::optional<QString> sender;
    std::optional<QString> recipient;
    QString subject;
    QString body;
    QString attachment;
    // Unset: Tls for an smtps:// host, StartTls with a sign-in, else None.
    std::optional<MailEncryption> encryption;
    QString userName;
    QString password;
    bool plainSignInAllowed = false;
    QByteArray trustedCertificate;
    int connectSeconds = 20;
    int transferSeconds = 60;

    bool sending = false;
    int lastPercent = -1;
    // The running send's flag, set when this object dies in the middle of it.
    std::atomic<bool>* cancel = nullptr;

    QString remembered(const std::optional<QString>& value, const QString& key) const
    {
        if (value)
            return *value;
        return remember ? options.text(key, QString()) : QString();
    }

    // The connection part of a request: server, protection and sign-in.
    // Empty `problem` when it can be tried.
    mail::SmtpRequest connectionRequest(QString& problem) const
    {
        mail::SmtpRequest request;
        if (server.trimmed().isEmpty()) {
            problem = QCoreApplication::translate(
                "quillbill::SendMail", "No mail server is given: enter the SMTP server that sends the message.");
            return request;
        }
        const Server resolved = resolveServer(server);
        problem = resolved.problem;
        request.url = resolved.url;
        request.serverName = resolved.name;
        request.userName = userName.isEmpty() ? resolved.userName : userName;
        request.password = userName.isEmpty() ? resolved.password : password;
        // Credentials are only sent encrypted unless the caller chose None
        // and allowed a plain sign-in: a server that does not offer STARTTLS
        // must not get them in clear text.
        request.encryption =
            encryption.value_or(request.userName.isEmpty() ? MailEncryption::None : MailEncryption::StartTls);
        if (resolved.implicitTls)
            request.encryption = MailEncryption::Tls;
        request.plainSignInAllowed = plainSignInAllowed;
        request.trustedCertificate = trustedCertificate;
        request.connectSeconds = connectSeconds;
        request.transferSeconds = transferSeconds;
        return request;
    }
};

SendMail::SendMail(OptionsStore& options, QObject* parent) : QObject(parent), d(std::make_unique<Private>(options)) {}

SendMail::~SendMail()
{
    if (d->cancel)
        *d->cancel = true;
}

void SendMail::setRememberSettings(bool remember) { d->remember = remember; }

bool SendMail::RememberSettings() const { return d->remember; }

void SendMail::setSMTPHost(const QString& server) { d->server = server; }

QString SendMail::SMTPHost() const { return d->server; }

void SendMail::setSenderAddress(const QString& address) { d->sender = address; }

QString SendMail::SenderAddress() const { return d->remembered(d->sender, senderKey); }

void SendMail::setRecipientAddress(const QString& address) { d->recipient = address; }

QString SendMail::RecipientAddress() const { return d->remembered(d->recipient, recipientKey); }

void SendMail::setSubject(const QString& subject) { d->subject = subject; }

void SendMail::setMessage(const QString& body) { d->body = body; }

void SendMail::setAttachment(const QString& path) { d->attachment = path; }

void SendMail::setEncryption(MailEncryption encryption) { d->encryption = encryption; }

void SendMail::setCredentials(const QString& userName, const QString& password)
{
    d->userName = userName;
    d->password = password;
}

void SendMail::setPlainSignInAllowed(bool allowed) { d->plainSignInAllowed = allowed; }

void SendMail::setTrustedCertificate(const QByteArray& der) { d->trustedCertificate = der; }

void SendMail::useSettings(const MailSettings& settings, const QString& password)
{
    setSMTPHost(settings.serverUrl());
    setEncryption(settings.encryption);
    setCredentials(settings.userName, password);
    setPlainSignInAllowed(settings.plainSignInConfirmed);
    setTrustedCertificate(settings.trustedCertificate());
}

void SendMail::setTimeouts(int connectSeconds, int transferSeconds)
{
    d->connectSeconds = std::max(1, connectSeconds);
    d->transferSeconds = std::max(1, transferSeconds);
}

void SendMail::Send()
{
    // A window's slot may call Send() again while the event loop below runs.
    if (d->sending) {
        emit SendFailed(tr("A message is being sent already: wait until that send has ended."));
        return;
    }

    const QString sender = SenderAddress().trimmed();
    const QString recipient = RecipientAddress().trimmed();
    const auto fail = [this](const QString& explanation) {
        emit Status(tr("The message was not sent."));
        emit SendFailed(explanation);
    };
    if (sender.isEmpty())
        return fail(tr("No sender address is given: enter the e-mail address the message is sent from."));
    if (recipient.isEmpty())
        return fail(tr("No recipient address is given: enter the e-mail address the message goes to."));
    QString problem;
    mail::SmtpRequest request = d->connectionRequest(problem);
    if (!problem.isEmpty())
        return fail(problem);

    mail::MimeContent content{sender, recipient, d->subject, d->body, {}};
    if (!d->attachment.isEmpty()) {
        const QFileInfo file(d->attachment);
        const QString shownPath = QDir::toNativeSeparators(d->attachment);
        if (!file.isFile())
            return fail(tr("The attachment %1 does not exist.").arg(shownPath));
        QFile reader(d->attachment);
        if (!reader.open(QIODevice::ReadOnly))
            return fail(tr("The attachment %1 could not be read: %2").arg(shownPath, reader.errorString()));
        content.attachment = {file.fileName(), QMimeDatabase().mimeTypeForFile(file).name(), reader.readAll()};
        if (reader.error() != QFileDevice::NoError)
            return fail(tr("The attachment %1 could not be read: %2").arg(shownPath, reader.errorString()));
    }

    const QString unique = QUuid::createUuid().toString(QUuid::WithoutBraces);
    request.sender = mail::envelopeAddress(sender);
    request.recipient = mail::envelopeAddress(recipient);
    request.message = mail::buildMimeMessage(content, QDateTime::currentDateTime(), unique);

    d->sending = true;
    d->lastPercent = -1;
    std::atomic<bool> cancel = false;
    d->cancel = &cancel;
    const QPointer<SendMail> self(this);
    const std::function<void(int)> showProgress = [self](int percent) {
        if (self && self->d->lastPercent != percent) {
            self->d->lastPercent = percent;
            emit self->Progress(percent);
        }
    };
    showProgress(0);

    const mail::SmtpOutcome outcome = runOnWorker(self, cancel, showProgress, [&](const mail::SmtpReporter& reporter) {
        return mail::transferMessage(request, reporter, cancel);
    });
    if (!self)
        return;

    d->sending = false;
    d->cancel = nullptr;
    if (!outcome.sent)
        return fail(outcome.explanation);
    if (d->remember) {
        d->options.setText(senderKey, sender);
        d->options.setText(recipientKey, recipient);
    }
    showProgress(100);
    emit Status(tr("Message sent."));
    emit SendSuccesful();
}

mail::ConnectionCheck SendMail::TestConnection()
{
    mail::ConnectionCheck check;
    if (d->sending) {
        check.failure = tr("A message is being sent already: wait until that send has ended.");
        return check;
    }
    QString problem;
    const mail::SmtpRequest request = d->connectionRequest(problem);
    if (!problem.isEmpty()) {
        check.failure = problem;
        emit Status(problem);
        return check;
    }

    // Marked as a send, so that neither a send nor another test starts while
    // this one runs.
    d->sending = true;
    std::atomic<bool> cancel = false;
    d->cancel = &cancel;
    const QPointer<SendMail> self(this);
    check = runOnWorker(
        self, cancel, [](int) {},
        [&](const mail::SmtpReporter& reporter) { return mail::checkConnection(request, reporter, cancel); });
    if (!self)
        return check;
    d->sending = false;
    d->cancel = nullptr;
    if (!check.succeeded)
        emit Status(check.failure);
    return check;
}

} // namespace quillbill
