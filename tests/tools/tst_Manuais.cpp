/*
 * Checks the built PDFs from the outside: each row names a file and the texts it must contain, and
 * the test loads it, joins the text of its pages and searches that. It then saves one page as an
 * image for a person to look at, which is not compared with anything.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>
#include <QTest>

// The manuals of the Help menu are PDFs the build makes from the help pages:
// each page of help is in them, from its own sheet.
class tst_Manuais : public QObject
{
    Q_OBJECT

private slots:
    void manual_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("principal") << "ManualModuloPessoal.pdf"
                                   << QStringList{"Manual do Módulo Principal", "Ajuda do QUORVELLE",
                                                  "Como iniciar a operação do QUORVELLE",
                                                  "Entrada no sistema e senhas",
                                                  "A janela principal e seus componentes",
                                                  "Organizando os recursos humanos", "Usuários, grupos e permissões"};
        QTest::newRow("financeiro") << "ManualModuloFinanceiro.pdf"
                                    << QStringList{"Manual do Módulo Financeiro", "módulo financeiro"};
    }

    void manual()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, headings);
        // With the variable unset the path starts at /Help, and the next check fails showing it.
        const QString path = qEnvironmentVariable("QUORVELLE_BINARY_DIR") + "/Help/" + file;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
        // Two pages are also what the render below needs, as it asks for index 1.
        QVERIFY(pdf.pageCount() >= 2);
        QString text;
        for (int page = 0; page < pdf.pageCount(); ++page)
            text += pdf.getAllText(page).text() + "\n";
        // The search is case sensitive, so "módulo financeiro" is not satisfied by the title
        // "Manual do Módulo Financeiro".
        for (const QString &heading : headings)
            QVERIFY2(text.contains(heading), qPrintable(heading));
        // The second sheet, to look at.
        const QString out = qEnvironmentVariable("QUORVELLE_BINARY_DIR") + "/screenshots/" + QFileInfo(file).baseName() + ".png";
        // QImage::save() does not create folders.
        QDir().mkpath(QFileInfo(out).absolutePath());
        QVERIFY(pdf.render(1, QSize(595, 842)).save(out));
    }
};

QTEST_MAIN(tst_Manuais)
#include "tst_Manuais.moc"
