/*
 * Signs a small script with a minisign key pair and has SignatureCheck verify it in process. Each
 * data row changes at most one thing between signing and verifying, so a refusal points to that
 * one thing. A second test settles where the public key is taken from: the settings file or the
 * key file in the folder.
 */
#include "core/security/SignatureCheck.h"

#include "ArquivoDeTeste.h"
#include "Minisign.h"

#include <QTemporaryDir>
#include <QTest>

// Signatures made by the real minisign tool are checked in process.
class tst_SignatureCheck : public QObject
{
    Q_OBJECT

private slots:
    void assinatura_data()
    {
        QTest::addColumn<bool>("legado");
        // Names what is changed after signing: the file, the trusted comment, the key or the
        // signature's presence; empty changes nothing.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("padrão do minisign") << false << "" << true;
        QTest::newRow("formato legado") << true << "" << true;
        QTest::newRow("arquivo adulterado") << false << "arquivo" << false;
        QTest::newRow("adulterado, legado") << true << "arquivo" << false;
        QTest::newRow("comentário confiável mudado") << false << "comentario" << false;
        QTest::newRow("outra chave") << false << "chave" << false;
        QTest::newRow("sem assinatura") << false << "sem" << false;
    }
    void assinatura()
    {
        QFETCH(bool, legado);
        QFETCH(QString, mudanca);
        QFETCH(bool, aceita);
        QTemporaryDir dir;
        // Two key pairs share the folder; the second has its own name so that it does not replace
        // the first.
        const Minisign chave(dir.path()), outra(dir.path(), "outra");
        QVERIFY(chave.ok() && outra.ok());
        const QString programa = dir.filePath("Upfetcher");
        ArquivoDeTeste::Grava(programa, "#!/bin/sh\necho novo\n");
        QVERIFY(chave.Sign(programa, legado));
        const QString assinatura = SignatureCheck::SignaturePath(programa);
        if (mudanca == "arquivo")
            ArquivoDeTeste::Grava(programa, "#!/bin/sh\necho outro\n");
        // The program and its signature stay intact here. Minisign signs the trusted comment as
        // well, so one added letter must be enough to refuse.
        if (mudanca == "comentario") {
            QByteArray texto = ArquivoDeTeste::Le(assinatura);
            texto.replace("trusted comment: ", "trusted comment: x");
            ArquivoDeTeste::Grava(assinatura, texto);
        }
        if (mudanca == "sem")
            QFile::remove(assinatura);
        // The signature is sound in this case but belongs to the other key pair.
        const QString publica = mudanca == "chave" ? outra.PublicKey() : chave.PublicKey();
        QCOMPARE(SignatureCheck::Verify(programa, assinatura, publica), aceita);
        // the base64 line alone is the key as well
        QCOMPARE(SignatureCheck::Verify(programa, assinatura, publica.section('\n', 1, 1)), aceita);
    }

    // The setting wins; without it, the key file of the program folder.
    void chavePublica()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Quorvelle.ini");
        // With no settings file yet, the whole text of the key file is returned, comment line
        // included.
        ArquivoDeTeste::Grava(dir.filePath("Atualizacoes.pub"), "untrusted comment: x\nRWQpadrao\n");
        QCOMPARE(SignatureCheck::ChavePublica(ini, dir.path()), "untrusted comment: x\nRWQpadrao\n");
        // The key file is still in place, so this shows the setting taking precedence over it.
        ArquivoDeTeste::Grava(ini, "[Atualizacoes]\nChavePublica=RWQdaconfiguracao\n");
        QCOMPARE(SignatureCheck::ChavePublica(ini, dir.path()), "RWQdaconfiguracao");
    }
};

QTEST_MAIN(tst_SignatureCheck)
#include "tst_SignatureCheck.moc"
