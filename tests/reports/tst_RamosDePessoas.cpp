/*
 * Launches the people reports through the parameter window and checks previews, messages, the
 * choices read from the window and the text sent to the clipboard. init adds three people,
 * registers the branches with a callback that acts for the user in each dialog, and then creates
 * the window. The callback records every dialog, works on the two kinds it knows and answers from
 * m_respostas. Tests therefore set their answers before "OK", since the whole conversation takes
 * place inside that one call.
 */
#include "support/ParametrosFixture.h"
#include "support/TesteDeRamo.h"

#include "core/db/StoredDate.h"
#include "core/frames/formAmpliaTexto.h"
#include "core/services/ClipboardService.h"
#include "reports/pessoas/RamosDePessoas.h"
#include "reports/pessoas/TfrmMalaDiretaNaoEnviados.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

const QString &kNadaEncontrado = JanelaDeParametros::kNadaEncontrado;

} // namespace

// The people lists launched from the report-parameter window: each kind
// previews its report under its own window name, the window's choices
// reach the statement, and the e-mail list talks to the user.
class tst_RamosDePessoas : public TesteDeRamo
{
    Q_OBJECT

private slots:
    void init();
    void despacho_data();
    void despacho();
    void periodoEOrdemDaJanela();
    void listaDeEmails();
    void etiquetas();
    void carteirinhas();

private:
    void pessoa(const QString &nome, const QDate &nascimento, const QString &email);

    ParametrosFixture *m_f = nullptr;
    // Handed to the branches by address in place of the system's clipboard, so a test can read
    // what was copied and leaves the desktop's own contents alone.
    MemoryClipboard m_clipboard;
    QStringList m_janelas;
    // Copied out while the dialog is alive, because the test reads it after the run has ended.
    QString m_textoDaLista;
    QHash<QString, int> m_respostas; // a dialog's answer by its name; rejected unless given
};

// Adds an active person and fills the birth date, at midnight, and the e-mail. All share the same
// sex and bond, so only the name, birth date and e-mail tell them apart.
void tst_RamosDePessoas::pessoa(const QString &nome, const QDate &nascimento, const QString &email)
{
    const int codigo = m_f->addPessoa(nome);
    m_f->exec(QStringLiteral("UPDATE Participantes SET TipoPessoa = 'F', Sexo = 'F', CodVinculo = 'M', Ativo = 'S', "
                             "DataNasc = :d, EMail100 = :e WHERE Codigo = :c"),
              {{"d", StoredDate::wallClock(nascimento, QTime(0, 0))}, {"e", email}, {"c", codigo}});
}

void tst_RamosDePessoas::init()
{
    m_f = Abre<ParametrosFixture>();
    // Ana and Caio were born in March and Bia in July. Caio's e-mail lacks the "@", which the
    // e-mail list depends on.
    pessoa(QStringLiteral("Ana"), QDate(1980, 3, 10), QStringLiteral("ana@colina.org"));
    pessoa(QStringLiteral("Bia"), QDate(1992, 7, 2), QStringLiteral("bia@colina.org"));
    pessoa(QStringLiteral("Caio"), QDate(1975, 3, 2), QStringLiteral("caio-sem-arroba"));
    m_janelas.clear();
    m_respostas.clear();
    // Plays the user's part in every dialog. The casts pick out the two dialogs that need more
    // than an answer; the others are only noted.
    RamosDePessoas::Registra(m_janela->ramos, m_f->settings, [this](QDialog &d) {
        m_janelas << d.objectName();
        if (auto *texto = qobject_cast<TfrmAmpliaTexto *>(&d))
            m_textoDaLista = texto->Texto();
        // "Copiar" is pressed before the answer is given, so the clipboard is filled even when the
        // dialog is then rejected.
        if (auto *lista = qobject_cast<TfrmMalaDiretaNaoEnviados *>(&d))
            lista->btnCopiarClick();
        // Looked up by name at each call; a name without an entry gets 0, the value of
        // QDialog::Rejected.
        return m_respostas.value(d.objectName(), 0);
    }, &m_clipboard);
    m_janela->Cria(m_f->sessao());
}

void tst_RamosDePessoas::despacho_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("janela");
    QTest::newRow("aniversariantes") << 1 << "relAniversariantes";
    QTest::newRow("aniversariantes resumido") << 2 << "relAniversariantesResumido";
    QTest::newRow("endereços") << 59 << "relListagemEnderecos";
    QTest::newRow("endereços e telefones") << 79 << "relEnderecosETelefones";
    QTest::newRow("informações de contato") << 61 << "relInfoContato";
}

// Checks each report twice: as the window opens, when the seeded people are enough for a preview,
// and with a name filter that matches none of them.
void tst_RamosDePessoas::despacho()
{
    QFETCH(int, tipo);
    QFETCH(QString, janela);
    m_janela->Mostra(quint8(tipo));
    m_f->messages().clear();
    m_janela->form->btnOKClick();
    QCOMPARE(m_janelas, QStringList{janela});
    QVERIFY(m_f->messages().texts().isEmpty());

    // A name nobody has: the common message, no preview.
    m_janelas.clear();
    m_janela->form->findChild<QCheckBox *>(QStringLiteral("chkNomeContem"))->setChecked(true);
    m_janela->form->findChild<QLineEdit *>(QStringLiteral("edtNomeContem"))->setText(QStringLiteral("Zuleica"));
    m_janela->form->btnOKClick();
    QVERIFY(m_janelas.isEmpty());
    // The list was cleared before the first "OK", so this is the only text from the two runs.
    QCOMPARE(m_f->messages().texts(), QStringList{kNadaEncontrado});
}

void tst_RamosDePessoas::periodoEOrdemDaJanela()
{
    m_janela->Mostra(1);
    m_janela->form->chkFiltraPeriodo()->setChecked(true);
    m_janela->form->dtpckDataInicial()->setDate(QDate(2026, 3, 1));
    m_janela->form->dtpckDataFinal()->setDate(QDate(2026, 3, 31));
    m_janela->form->findChild<QRadioButton *>(QStringLiteral("rdbtnOrdenaDiaMes"))->setChecked(true);
    m_janela->form->btnOKClick();
    // Escolhas is called directly, with the name of the group holding the order buttons, to see
    // the values the branch works with.
    const ParametrosRelatPessoas p = RamosDePessoas::Escolhas(*m_janela->form, m_f->settings, QStringLiteral("grbxOrdenaAniv"));
    QVERIFY(p.FiltraPeriodo);
    QCOMPARE(p.DataInicial.date(), QDate(2026, 3, 1));
    QCOMPARE(p.DataFinal.date(), QDate(2026, 3, 31));
    // The window holds only dates, so the end is stretched into the last day's final hour. Left at
    // midnight, it would cut off the 31st.
    QCOMPARE(p.DataFinal.time().hour(), 23);
    // The order is the button's position in its group: 0 for day and month, 1 for name, as checked
    // next.
    QCOMPARE(p.Ordem, 0);
    m_janela->form->findChild<QRadioButton *>(QStringLiteral("rdbtnOrdenaAnivNome"))->setChecked(true);
    // Read straight from the buttons, so the new choice counts without another "OK".
    QCOMPARE(RamosDePessoas::Ordem(*m_janela->form, QStringLiteral("grbxOrdenaAniv")), 1);
    // A group that is not in the window gives -1, which cannot be mistaken for the first button's
    // 0.
    QCOMPARE(RamosDePessoas::Ordem(*m_janela->form, QStringLiteral("grbxNaoExiste")), -1);
}

// Follows the whole conversation: explanation, question for the group size, count and finally the
// list. A second run gives a size that is not a number.
void tst_RamosDePessoas::listaDeEmails()
{
    m_janela->Mostra(30);
    m_f->messages().clear();
    // Groups of one person, the smallest size, so that the separation between groups shows up with
    // only two valid addresses.
    m_f->messages().answerInput(QStringLiteral("1"));
    m_janela->form->btnOKClick();
    const QStringList textos = m_f->messages().texts();
    QCOMPARE(textos.size(), 3);
    QVERIFY(textos.at(0).startsWith(QStringLiteral("Para utilizar este recurso")));
    QCOMPARE(textos.at(1), QStringLiteral("Entre com o número de pessoas que terão seus e-mails agrupados: "));
    // The address without "@" is counted but not listed.
    QCOMPARE(textos.at(2), QStringLiteral("3 e-mails serão listados e você poderá copiar o conteúdo da lista por "
                                          "partes para enviar seus e-mails"));
    QCOMPARE(m_janelas, QStringList{"frmListaDeEmails"});
    QStringList linhas = m_textoDaLista.split(QLatin1Char('\n'));
    // Two groups of one address make three lines: an address, an empty line and the other address.
    // Bigger groups would not show the gap.
    QCOMPARE(linhas.size(), 3);
    QCOMPARE(linhas.at(1), QString());
    // Blank lines are dropped and the rest sorted, so the check does not depend on the order in
    // which people are listed.
    linhas.removeAll(QString());
    linhas.sort();
    QCOMPARE(linhas, (QStringList{"ana@colina.org", "bia@colina.org"}));

    // A size that is not a whole number ends the run.
    m_janelas.clear();
    m_f->messages().clear();
    // Replaces the size with a word; the run must end before the list dialog opens.
    m_f->messages().answerInput(QStringLiteral("vinte"));
    m_janela->form->btnOKClick();
    QCOMPARE(m_f->messages().lastText(), QStringLiteral("Você precisa digitar um número inteiro!"));
    QVERIFY(m_janelas.isEmpty());
}

// Takes the labels one dialog further at each "OK": first the list of people left out is rejected,
// then it is accepted and the ordering dialog rejected, then both are accepted and the preview
// appears. The answers stay in m_respostas from one run to the next.
void tst_RamosDePessoas::etiquetas()
{
    // Ana's address is complete; the others have none.
    m_f->exec(QStringLiteral("UPDATE Participantes SET EnderecoCompleto = 'Rua A', CEP = '13000-000', "
                             "Cidade = 'Campinas', UF = 'SP', Etiqueta = 'Ana' WHERE Nome = 'Ana'"));
    m_janela->Mostra(36);
    m_f->messages().clear();
    m_janela->form->btnOKClick();
    // Only Ana's label can be printed, so the user is warned before seeing the list of the other
    // two.
    QVERIFY(m_f->messages().lastText().startsWith(QStringLiteral("Alguma(s) etiqueta(s) não será(ão) impressa(s)")));
    // "Cancela" in the list stops; its "Copiar" took the two names.
    QCOMPARE(m_janelas, QStringList{"frmMalaDiretaNaoEnviados"});
    // The blanks after each name belong to the expected text, and no line break follows the last
    // name.
    QCOMPARE(m_clipboard.Text(), QStringLiteral("Bia        \nCaio        "));

    m_janelas.clear();
    // Only this dialog is accepted so far. The ordering dialog still gets the default rejection,
    // which stops the run before the preview.
    m_respostas.insert(QStringLiteral("frmMalaDiretaNaoEnviados"), QDialog::Accepted);
    m_janela->form->btnOKClick();
    QCOMPARE(m_janelas, (QStringList{"frmMalaDiretaNaoEnviados", "frmOrdenaMalaDireta"}));

    m_janelas.clear();
    m_respostas.insert(QStringLiteral("frmOrdenaMalaDireta"), QDialog::Accepted);
    m_janela->form->btnOKClick();
    QCOMPARE(m_janelas, (QStringList{"frmMalaDiretaNaoEnviados", "frmOrdenaMalaDireta", "relMalaDireta"}));

    // With no complete address left, the labels' own message.
    m_f->exec(QStringLiteral("UPDATE Participantes SET Etiqueta = NULL"));
    m_f->messages().clear();
    // Both dialogs would now be accepted, so it is the lack of labels, not an answer, that ends
    // this run.
    m_janela->form->btnOKClick();
    QCOMPARE(m_f->messages().lastText(), QStringLiteral("Não há nenhum registro que satisfaça às condições escolhidas. "
                                                        "Reveja os parâmetros escolhidos e tente novamente."));
}

// The title is asked for first and the card's text dialog comes next. That dialog gets the default
// answer 0 here, and the preview follows all the same.
void tst_RamosDePessoas::carteirinhas()
{
    m_janela->Mostra(19);
    m_f->messages().clear();
    m_f->messages().answerInput(QStringLiteral("Carteira de Congregado"));
    m_janela->form->btnOKClick();
    QCOMPARE(m_janelas, (QStringList{"frmTextoCarteira", "relCarteiraDeMembro"}));
    QCOMPARE(m_f->messages().texts(), QStringList{"Entre com o título da carteira"});
}

QTEST_MAIN(tst_RamosDePessoas)
#include "tst_RamosDePessoas.moc"
