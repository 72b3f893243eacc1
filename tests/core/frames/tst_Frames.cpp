#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/frames/OrdenacaoDeGrade.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/frames/U_OV_ComboBoxesQUORVELLE.h"
#include "core/frames/dtmLookUpQUORVELLE.h"
#include "core/frames/formAmpliaTexto.h"
#include "core/frames/formIncluiFilho.h"
#include "core/frames/formMostraTexto.h"
#include "core/frames/formTextoDatado.h"
#include "core/frames/formVisualizaMemo.h"
#include "core/frames/framArquivo.h"
#include "core/frames/framDBDataHora.h"
#include "core/frames/framMemo.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/services/ClipboardService.h"
#include "core/services/ClockService.h"
#include "core/services/RecordingProcessService.h"
#include "core/services/ScriptedMessageService.h"
#include "support/MemoryFieldLink.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

// Qt Test runs each private slot as a test of its own. The slot ending in _data only fills the
// table from which the slot of the same name reads with QFETCH.
class tst_Frames : public QObject
{
    Q_OBJECT

private slots:
    void fileBox()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("letra.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Nineteen ASCII characters, so 19 bytes on disk: the figure the size box must show
        // further down.
        file.write("Santo, santo, santo");
        // Closing flushes the buffered text. Without it the size read from the disk could still be
        // 0 when SetCaminho looks at the file.
        file.close();

        TfraArquivo box;
        // A marker text: it tells a box left alone from one that was cleared or filled when the
        // path leads to no file.
        box.lbledtTamArq()->setText("antes");
        box.SetCaminho(dir.filePath("nenhum.txt"));
        QCOMPARE(box.lbledtTamArq()->text(), QStringLiteral("antes")); // no file: left as they were
        QCOMPARE(box.lbledtNomeArquivo()->toolTip(), dir.filePath("nenhum.txt"));
        box.SetCaminho(path);
        QCOMPARE(box.lbledtTamArq()->text(), QStringLiteral("19"));
        // The moment of writing is not known beforehand, so only the shape is checked: the text
        // must parse in this exact format to give a valid date.
        QVERIFY(QDateTime::fromString(box.lbledtUltAtuArq()->text(), "dd/MM/yyyy HH:mm:ss").isValid());
        QVERIFY(box.lbledtTamArq()->isReadOnly());
        box.SetHabilitaEscrita(true);
        QVERIFY(!box.lbledtTamArq()->isReadOnly());
        box.Limpa();
        QVERIFY(box.Caminho().isEmpty());
        QVERIFY(box.lbledtTamArq()->text().isEmpty());

        RecordingProcessService processes;
        QVERIFY(U_OV_Arquivos::ExecExplorer(processes, dir.path()));
        // Makes the recording service report a failed opening, which ExecExplorer must pass on as
        // false. The call before it ran with no failure set and gave true.
        processes.openFailure = "falhou";
        QVERIFY(!U_OV_Arquivos::ExecExplorer(processes, dir.path()));
    }

    // Follows the box through its two states. While the field is browsing the button is disabled
    // and the picker stays hidden. While it is being edited, the picker opens for the time or the
    // date, and the field is written only once the choice is confirmed, by Return or by Grava.
    void dateTimeBox()
    {
        MemoryFieldLink field;
        field.value = QDateTime(QDate(2026, 5, 1), QTime(19, 30));
        TfraDBDataHora box;
        box.SetDataField(&field);
        QCOMPARE(box.dbedtDataHora()->text(), QStringLiteral("01/05/2026 19:30:00"));
        QVERIFY(!box.btnAjustaData()->isEnabled());
        box.AjustaData(); // browsing: nothing opens
        QVERIFY(box.dtpckDataHora()->isHidden());

        field.setEditing(true);
        QVERIFY(box.btnAjustaData()->isEnabled());
        // isVisible is true only when the parents are shown as well, so the box has to be shown
        // before the picker's visibility can be checked. The isHidden check above looks at the
        // picker's own state and works without this.
        box.show();
        box.AjustaHora();
        QVERIFY(box.dtpckDataHora()->isVisible());
        QVERIFY(box.dtpckDataHora()->toolTip().startsWith("Coloque o mouse onde quiser alterar"));
        // The Up key that follows steps one section of this time: 21:15 if it is the hour, 20:16
        // if it is the minute. That is why the later check asks only for a time after 20:00 and
        // not for an exact one.
        box.dtpckDataHora()->setTime(QTime(20, 15));
        QTest::keyClick(box.dtpckDataHora(), Qt::Key_Up); // another key keeps it open
        QVERIFY(box.dtpckDataHora()->isVisible());
        // Neither setting the time nor the Up key has touched the field. The single write comes
        // with Return, and it leaves the date of 1 May as it was.
        QCOMPARE(field.writes, 0);
        QTest::keyClick(box.dtpckDataHora(), Qt::Key_Return);
        QVERIFY(box.dtpckDataHora()->isHidden());
        QCOMPARE(field.writes, 1);
        QCOMPARE(field.value.toDateTime().date(), QDate(2026, 5, 1));
        QVERIFY(field.value.toDateTime().time() > QTime(20, 0));
        QCOMPARE(box.dbedtDataHora()->text(), TfraDBDataHora::Formata(field.value));

        box.AjustaData();
        QVERIFY(box.dtpckDataHora()->isVisible());
        QCOMPARE(box.dtpckDataHora()->toolTip(), QStringLiteral("Aperte a seta para escolher a nova data."));
        box.dtpckDataHora()->setDate(QDate(2026, 6, 2));
        // Confirms from code what Return confirms from the keyboard. Only the date part changes
        // here, so the time chosen before must come through.
        box.Grava();
        QCOMPARE(field.value.toDateTime().date(), QDate(2026, 6, 2));
        QVERIFY(field.value.toDateTime().time() > QTime(20, 0)); // the time is kept
    }

    // The separator depends on what the log holds. An empty log gets none, a log of blanks is kept
    // as it is with nothing added, and a log with text gets three line breaks, which show as two
    // empty lines before the date.
    void datedTextIsAppended_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty log") << "" << "10/03/2026 09:05:00\nVisita feita";
        QTest::newRow("blank log") << "  \n" << "  \n10/03/2026 09:05:00\nVisita feita";
        QTest::newRow("log with text") << "Primeira nota" << "Primeira nota\n\n\n10/03/2026 09:05:00\nVisita feita";
    }

    void datedTextIsAppended()
    {
        QFETCH(QString, log);
        QFETCH(QString, expected);
        QCOMPARE(TfrmTextoDatado::Acrescenta(log, QDateTime(QDate(2026, 3, 10), QTime(9, 5)), "Visita feita"),
                 expected);
    }

    void memoFrameAndEnlargedEditor()
    {
        MemoryClipboard clipboard;
        // Put there beforehand to show, at the end, that enlarging the text and adding to it
        // leaves the user's clipboard as it was.
        clipboard.SetText("já estava lá");
        FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 5)));
        MemoryFieldLink field;
        field.value = "Primeira nota";
        TFrame1 frame(&clipboard, &clock);
        frame.SetDataField(&field);
        // Dated mode on a field that is not being edited: the text itself stays read-only, yet a
        // dated note can still be appended and reaches the field.
        frame.SetTextoEDatado(true);
        QVERIFY(frame.dbmmTexto()->isReadOnly()); // browsing

        // Filled inside the executor, the one place where the test gets hold of the dialog, and
        // checked after Amplia has returned.
        bool datedButtonVisible = false;
        bool enlargedReadOnly = false;
        // Takes the place of the modal loop: the steps a user would do run here, and the returned
        // code stands for the way the dialog was closed.
        frame.SetExecutorDeDialogos([&](QDialog &dialog) {
            // An unchecked cast, valid only because Amplia hands this dialog type to the executor.
            // Another dialog passed through the same executor would need its own cast.
            auto &editor = static_cast<TfrmAmpliaTexto &>(dialog);
            datedButtonVisible = editor.tlbtnIncluiTextoDatado()->isVisible();
            enlargedReadOnly = editor.mmTexto()->isReadOnly();
            // Supplies the note without opening a second dialog. The stamp in front of it comes
            // from the fixed clock, hence 10/03/2026 09:05:00.
            editor.SetExecutorDoTextoDatado([] { return QStringLiteral("Visita feita"); });
            editor.AdicionaTextoDatado();
            editor.actRetorna()->trigger();
            return int(QDialog::Accepted);
        });
        frame.Amplia();
        QVERIFY(datedButtonVisible);
        QVERIFY(enlargedReadOnly);
        QCOMPARE(frame.dbmmTexto()->toPlainText(), QStringLiteral("Primeira nota\n\n\n10/03/2026 09:05:00\nVisita feita"));
        QCOMPARE(field.value.toString(), frame.dbmmTexto()->toPlainText());
        QCOMPARE(clipboard.Text(), QStringLiteral("já estava lá"));

        // Closed another way, a read-only memo keeps its text.
        frame.SetExecutorDeDialogos([](QDialog &dialog) {
            static_cast<TfrmAmpliaTexto &>(dialog).SetTexto("outro texto");
            return int(QDialog::Rejected);
        });
        frame.Amplia();
        QVERIFY(frame.dbmmTexto()->toPlainText().endsWith("Visita feita"));

        // While edited, any close hands the text back, as the user typed it.
        frame.SetTextoEDatado(false);
        field.setEditing(true);
        QVERIFY(!frame.dbmmTexto()->isReadOnly());
        // The executor set above is still in place, so this dialog also ends with Rejected after
        // its text became "outro texto". The same close that was ignored while browsing now writes
        // to the field.
        frame.Amplia();
        QCOMPARE(field.value.toString(), QStringLiteral("outro texto"));
    }

    // Goes through the chooser with no list, with numeric keys and with text keys. The result
    // travels through the shared settings object: Confirma stores code, name and the chosen flag
    // there, and Cancela lowers the flag again.
    void childChooser()
    {
        TMainSettings settings("/opt/quorvelle/");
        TfrmIncluiFilho empty(settings, "QUORVELLE 3.13.02");
        empty.SetTituloEntidade(" Equipes ");
        empty.FormShow();
        QVERIFY(!empty.btnOK()->isEnabled());
        QCOMPARE(empty.windowTitle(), QStringLiteral("QUORVELLE 3.13.02"));

        const JetRecordset teams({"Codigo", "Nome"}, {{12, "Coral"}, {15, "Louvor"}});
        TfrmIncluiFilho chooser(settings, "QUORVELLE 3.13.02");
        chooser.SetLista(teams, "Codigo", "Nome");
        chooser.FormShow();
        QVERIFY(chooser.btnOK()->isEnabled());
        QCOMPARE(chooser.dblcEntidadeFilha()->currentText(), QStringLiteral("Coral"));
        chooser.dblcEntidadeFilha()->setCurrentIndex(1);
        // Index 1 is the second row, so the settings must receive 15 and "Louvor" and not the row
        // number.
        chooser.Confirma();
        QVERIFY(settings.EscolheuEntidade());
        QCOMPARE(settings.CodEntidadeFilha(), 15);
        QCOMPARE(settings.NomeEntidadeFilha(), QStringLiteral("Louvor"));

        // A text key: the name only.
        settings.SetCodEntidadeFilha(-9999);
        const JetRecordset themes({"Tema"}, {{"Graça"}});
        TfrmIncluiFilho byText(settings, "QUORVELLE 3.13.02");
        byText.SetLista(themes, "Tema", "Tema");
        byText.FormShow();
        byText.Confirma();
        QCOMPARE(settings.CodEntidadeFilha(), -9999);
        QCOMPARE(settings.NomeEntidadeFilha(), QStringLiteral("Graça"));
        // Confirma has just raised the flag on the same settings, so this also shows that Cancela
        // clears an earlier choice.
        byText.Cancela();
        QVERIFY(!settings.EscolheuEntidade());
    }

    // The chooser of one of every person of a church of 50,000: the same
    // names in the same order, chosen by their first letters, the key of the
    // one chosen handed back, and a box sized as for a small list (never
    // measured against every name, the longest included).
    void childChooserOfALargeChurch()
    {
        TMainSettings settings("/opt/quorvelle/");
        QVector<QVector<QVariant>> rows;
        // Numbers padded to five digits keep the names in the order of their codes: 1 to 25000 are
        // "Ana", the rest "Márcia". The row is the code minus one, so row 25000 holds code 25001.
        for (int i = 1; i <= 50000; ++i)
            rows.append({i, QStringLiteral("%1 da Silva %2").arg(i <= 25000 ? "Ana" : "Márcia").arg(i, 5, 10, QChar('0'))});
        // One name of over 300 characters. If the box measured its items, this one would widen its
        // size hint and the comparison at the end would fail.
        rows.append({50001, QStringLiteral("Zuleica ") + QString(300, QChar('x'))});
        TfrmIncluiFilho chooser(settings, "QUORVELLE 3.13.02");
        chooser.SetTituloEntidade(" Pessoas ");
        chooser.SetLista(JetRecordset({"Codigo", "Nome"}, rows), "Codigo", "Nome");
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QComboBox *box = chooser.dblcEntidadeFilha();
        QCOMPARE(box->count(), 50001);
        QCOMPARE(box->currentText(), QStringLiteral("Ana da Silva 00001"));
        QCOMPARE(box->itemText(25000), QStringLiteral("Márcia da Silva 25001"));
        QCOMPARE(box->itemData(50000).toInt(), 50001);

        // Key presses select by first letter in the combo box that has the focus.
        box->setFocus();
        // The search starts from "Ana da Silva 00001" and stops at the first name beginning with
        // M, in either case, which is the one with code 25001.
        QTest::keyClicks(box, QStringLiteral("m"));
        QCOMPARE(box->currentText(), QStringLiteral("Márcia da Silva 25001"));
        chooser.Confirma();
        QCOMPARE(settings.CodEntidadeFilha(), 25001);
        QCOMPARE(settings.NomeEntidadeFilha(), QStringLiteral("Márcia da Silva 25001"));

        TfrmIncluiFilho small(settings, "QUORVELLE 3.13.02");
        small.SetLista(JetRecordset({"Codigo", "Nome"}, {{1, "Ana"}, {2, "Bia"}}), "Codigo", "Nome");
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        // A list of two short names is the yardstick: equal hints mean that neither the number of
        // names nor their length counts.
        QCOMPARE(box->sizeHint(), small.dblcEntidadeFilha()->sizeHint());
    }

    void viewers()
    {
        MemoryClipboard clipboard;
        TfrmMostraTexto texto(&clipboard);
        texto.SetTexto("linha 1\nlinha 2");
        // Qt marks paragraph ends in a cursor's selection with a character of its own, so finding
        // "\n" on the clipboard also shows that the copy holds plain line breaks.
        texto.SelecionaTudo();
        texto.CopiaSelecao();
        QCOMPARE(clipboard.Text(), QStringLiteral("linha 1\nlinha 2"));
        QVERIFY(texto.Memo()->isReadOnly());

        TfrmVisualizaMemo memo(&clipboard, "QUORVELLE 3.13.02");
        memo.SetTexto("Consulta salva");
        memo.show();
        QCOMPARE(memo.windowTitle(), QStringLiteral("QUORVELLE 3.13.02"));
        QCOMPARE(memo.Texto(), QStringLiteral("Consulta salva"));
        QCOMPARE(memo.Memo()->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(memo.Memo()->actions().size(), 2);
    }

    void gridSorting()
    {
        ScriptedMessageService messages;
        // Accents, capitals, a cedilla and a letter outside Portuguese.
        const QStringList names = {"Bruno", "ana", "Carla", "Øystein", "Conceição", "Ângela", "Otávio", "paulo"};
        QStandardItemModel source(int(names.size()), 2);
        for (int row = 0; row < names.size(); ++row) {
            source.setItem(row, 0, new QStandardItem(names[row]));
            source.setItem(row, 1, new QStandardItem(QString::number(row)));
        }
        OrdenacaoDeGrade sort(messages);
        sort.setSourceModel(&source);
        // Column 1 plays the calculated column, which a click must not sort.
        sort.SetColunasNaoOrdenaveis({1});
        // Both helpers read through the sorting model, so they see the rows as the grid would show
        // them. The source keeps its own row order throughout.
        const auto first = [&] { return sort.index(0, 0).data().toString(); };
        const auto column = [&] {
            QStringList texts;
            for (int row = 0; row < sort.rowCount(); ++row)
                texts << sort.index(row, 0).data().toString();
            return texts;
        };
        sort.SortGrid(0);
        // Accents and capitals do not split the list: "Ângela" sorts as "angela", after "ana", and
        // "Øystein" as "oystein", after "Otávio", because t comes before y.
        QCOMPARE(column(), (QStringList{"ana", "Ângela", "Bruno", "Carla", "Conceição", "Otávio", "Øystein", "paulo"}));
        QVERIFY(sort.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        // A second click on the same column reverses the order, and a third one brings it back to
        // ascending.
        sort.SortGrid(0);
        QCOMPARE(first(), QStringLiteral("paulo"));
        sort.SortGrid(0);
        QCOMPARE(first(), QStringLiteral("ana"));
        // A name changed after the click finds its place by what it now says.
        source.item(2, 0)->setText(QStringLiteral("Aarão"));
        QCOMPARE(first(), QStringLiteral("Aarão"));
        source.item(2, 0)->setText(QStringLiteral("Zélia"));
        QCOMPARE(column().constLast(), QStringLiteral("Zélia"));
        sort.SortGrid(1); // a calculated column: the order stays, no message
        QCOMPARE(sort.ColunaOrdenada(), 0);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(!sort.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    }

    void periodList()
    {
        QComboBox combo;
        // The list runs backwards from December of the given year, even for a date in January,
        // down to January 1990. From 2026 to 1990 there are 37 years, so 37 * 12 = 444 entries,
        // and entry 11 is 2026/01.
        U_OV_ComboBoxesQUORVELLE::PreencheComboBoxPeriodoValor(&combo, QDate(2026, 1, 15));
        QCOMPARE(combo.itemText(0), QStringLiteral("2026/12"));
        QCOMPARE(combo.itemText(11), QStringLiteral("2026/01"));
        QCOMPARE(combo.itemText(combo.count() - 1), QStringLiteral("1990/01"));
        QCOMPARE(combo.count(), 37 * 12);
    }

    void suggestionLists()
    {
        QTemporaryDir dir;
        JetConnection::CreateDatabase(dir.filePath("q.mdb"));
        JetConnection db;
        db.Open(dir.filePath("q.mdb"));
        db.Execute("Create Table Participantes (Codigo Integer, Cidade Text(50))");
        // A repeated city, a one-letter city and, below, a null one: the cases on which the two
        // fillers differ or agree.
        for (const char *city : {"Niterói", "A", "Niterói", "Campos"})
            db.Execute("Insert Into Participantes (Cidade) Values (:C)", {{"C", QString::fromUtf8(city)}});
        db.Execute("Insert Into Participantes (Cidade) Values (Null)");

        QComboBox combo;
        // This filler reads the table itself and gives each city once, in alphabetical order,
        // without the null.
        U_OV_ComboBoxesQUORVELLE::PreencheComboBox(&combo, db, "Participantes", "Cidade");
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        QCOMPARE(items, (QStringList{"A", "Campos", "Niterói"})); // one letter kept here

        // This one takes the rows of a ready query in their order and keeps repeats. It also
        // replaces the items of the first filler, since nothing of them is left in the box.
        U_OV_ComboBoxesQUORVELLE::CarregaDbcb(&combo, db.Query("Select Cidade From Participantes"), "Cidade");
        items.clear();
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        QCOMPARE(items, (QStringList{"Niterói", "Niterói", "Campos"})); // blank and one letter skipped

        // Table and column names become part of the SQL text and cannot be bound as parameters, so
        // a name carrying a second statement must end in DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, U_OV_ComboBoxesQUORVELLE::PreencheComboBox(&combo, db, "Participantes",
                                                                                     "Cidade; Drop Table X"));
    }

    void lookupModule()
    {
        QTemporaryDir dir;
        JetConnection::CreateDatabase(dir.filePath("q.mdb"));
        JetConnection db;
        db.Open(dir.filePath("q.mdb"));
        db.Execute("Create Table FaixasEtarias (Codigo Integer, IdadeInic Integer, IdadeFim Integer, Nome Text(50))");
        db.Execute("Insert Into FaixasEtarias Values (1, 13, 17, 'Adolescentes')");
        db.Execute("Create Table TiposEvento (Codigo Integer, Nome Text(50))");
        db.Execute("Create Table Eventos (Codigo Integer, CodTipoEvento Integer, Nome Text(50), DataInicial DateTime, "
                   "DataFinal DateTime, Obs Memo, Externo Text(1), CaminhoArquivoLiturgia Text(255), "
                   "CaminhoArquivoBoletim Text(255), CodEventoPai Integer, Pago Text(1), CodLocal Integer, "
                   "CodEquipeOrg Integer, IncluiNaAgenda Text(1), TipoOrganizadorEvento Text(1), "
                   "CodProjeto Integer, NomeAgenda Text(50))");
        db.Execute("Insert Into TiposEvento Values (3, 'Culto')");
        db.Execute("Insert Into Eventos (Codigo, CodTipoEvento, Nome) Values (9, 3, 'Culto de Páscoa')");
        TdmLookUpQUORVELLE lookup(db);
        // The age ranges can be read with no open call, and the full text is put together from
        // three columns: name, first age and last age.
        QCOMPARE(lookup.cdsLkpFaixasEtarias().value(0, "FaixaCompleta").toString(),
                 QStringLiteral("Adolescentes (13 a 17 anos)"));
        lookup.AbreEventos();
        QCOMPARE(lookup.cdsLkpEventos().value(0, "NometipoEvento").toString(), QStringLiteral("Culto"));
        // The 17 columns of Eventos created above plus NometipoEvento, the type's name found in
        // TiposEvento through CodTipoEvento. A column added to the lookup changes this count.
        QCOMPARE(lookup.cdsLkpEventos().columns().size(), 18);
    }
};

// Supplies main with a QApplication, which widgets need. The .moc line after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_Frames)
#include "tst_Frames.moc"
