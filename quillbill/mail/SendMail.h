// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillbill developers

#pragma once

#include "mail/MailSettings.h"
#include "mail/SmtpTransfer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quillbill {

class OptionsStore;
struct MailSettings;

// The mail component: sends one message over SMTP (smtp://, smtps://, and
// STARTTLS where it is asked for) with libcurl. send() runs to the end
// before it returns; the transfer itself runs on a worker thread while the
// caller's thread keeps handling its events, so a window stays painted and
// the signals below arrive on the caller's thread as the send goes.
class SendMail : public QObject {
    Q_OBJECT
public:
    // Remembered sender and recipient go to `options` (under "Options").
    explicit SendMail(OptionsStore& options, QObject* parent = nullptr);
    ~SendMail() override;

    // When true, SenderAddress() and RecipientAddress() start from the values
    // of the last successful send, and a successful send remembers its own.
    void setRememberSettings(bool remember);
    bool RememberSettings() const;

    // "smtp://host:port" or "smtps://host:port"; a bare host name means
    // smtp://host:25. A user name and password in it ("smtp://user:pass@host")
    // are used as by setCredentials() when none are set that way, and then
    // with STARTTLS required unless setEncryption() says otherwise.
    void setSMTPHost(const QString& server);
    QString SMTPHost() const;
    void setSenderAddress(const QString& address);
    QString SenderAddress() const;
    void setRecipientAddress(const QString& address);
    QString RecipientAddress() const;
    void setSubject(const QString& subject);
    void setMessage(const QString& body);
    // A file sent as a MIME attachment; empty for none.
    void setAttachment(const QString& path);
    // The encryption the connection must have (default None, StartTls with a
    // sign-in, Tls for an smtps:// host).
    void setEncryption(MailEncryption encryption);
    // The sign-in; an empty user name for none.
    void setCredentials(const QString& userName, const QString& password);
    // Whether a sign-in may go unencrypted with MailEncryption::None.
    void setPlainSignInAllowed(bool allowed);
    // DER bytes of a certificate accepted for this server, or empty.
    void setTrustedCertificate(const QByteArray& der);
    // All of the above, and the host, from the options window's settings.
    void useSettings(const MailSettings& settings, const QString& password);

    // Bounds of one send: connecting, and the whole transfer, in seconds.
    void setTimeouts(int connectSeconds, int transferSeconds);

    // Sends the message; returns when it has been sent or has failed. Exactly
    // one of SendSuccesful and SendFailed is emitted before it returns.
    void Send();

    // Connects, says hello, starts encryption and signs in as a send would,
    // then leaves without sending. Status reports the steps as they go; the
    // result says what worked and what failed.
    mail::ConnectionCheck TestConnection();

signals:
    void Progress(int lPercentCompete);
    void Status(const QString& Status);
    void SendFailed(const QString& Explanation);
    void SendSuccesful();

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace quillbill
