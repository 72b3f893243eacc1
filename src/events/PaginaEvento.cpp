/*
 * Shows and edits one event on two tabs, general data and programme. The record lives in
 * TdmProgramacao: each control writes its field there when the user changes it, and Mostra fills
 * the controls back from it, so whatever changes the record elsewhere is followed by a Mostra.
 * While the page fills itself, m_carregando stops the controls' signals from writing the loaded
 * values back. The map m_campos ties text boxes, check boxes and date boxes to field names, and
 * loading, enabling and focusing all walk through it.
 */
#include "events/PaginaEvento.h"

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"
#include "core/db/StoredDate.h"
#include "core/frames/CaixaDePessoa.h"
#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "core/services/MessageService.h"
#include "events/LegendasArquivosEvento.h"
#include "events/ListasDoEvento.h"
#include "events/QuadroDiasEvento.h"
#include "events/dtmProgramacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// MM is the month and mm the minutes; seconds are not shown, which is why periodo drops them.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy HH:mm");

// A list starts with a blank line: no place, no one responsible, no project.
void preenche(QComboBox *combo, const QVector<ListasDoEvento::Item> &itens, const QVariant &atual)
{
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const ListasDoEvento::Item &i : itens)
        combo->addItem(i.nome, i.codigo);
    // A null code, or one the list does not have, selects the blank line. Only the display
    // changes: the record keeps its code, since setting the index from code does not fire the
    // activated signal that liga listens to.
    const int achado = atual.isNull() ? 0 : combo->findData(atual.toInt());
    combo->setCurrentIndex(achado < 0 ? 0 : achado);
}

} // namespace

PaginaEvento::PaginaEvento(TdmProgramacao &dm, TSessao &sessao, RecordStateProtocol &estado, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_db(sessao.Conexao()), m_mensagens(sessao.Mensagens())
{
    setObjectName(QStringLiteral("Evento"));
    auto *layout = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcEventos"));
    // The order of the tabs matters: focaCampo opens index 0 and the day board's notice opens
    // index 1.
    m_abas->addTab(criaInformacoes(), QStringLiteral("Informações Gerais do Evento"));
    m_abas->addTab(criaProgramacao(sessao, estado), QStringLiteral("Programação"));
    layout->addWidget(m_abas);
    connect(&m_dm, &TdmProgramacao::focaCampo, this, &PaginaEvento::focaCampo);
    // The caption last given to Mostra is used again, so a change in the record does not lose the
    // tree node's caption.
    connect(&m_dm, &TdmProgramacao::eventoMudou, this, [this] { Mostra(m_legendaDoNo); });
}

QLineEdit *PaginaEvento::texto(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    m_campos.insert(e, campo);
    // textEdited fires for typing but not for setText, so filling the box in Mostra needs no
    // m_carregando test here.
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) { m_dm.SetCampoEvento(campo, t); });
    return e;
}

QCheckBox *PaginaEvento::marca(QWidget *pai, const QString &nome, const QString &caption, const QString &campo)
{
    auto *c = new QCheckBox(caption, pai);
    c->setObjectName(nome);
    m_campos.insert(c, campo);
    // toggled also fires when Mostra calls setChecked, hence the test of m_carregando. Externo
    // goes through trocaLista, which makes that same test itself, because the list of places
    // depends on it.
    connect(c, &QCheckBox::toggled, this, [this, campo](bool v) {
        const QString sn = v ? QStringLiteral("S") : QStringLiteral("N");
        if (campo == QLatin1String("Externo"))
            trocaLista(campo, sn);
        else if (!m_carregando)
            m_dm.SetCampoEvento(campo, sn);
    });
    return c;
}

QDateTimeEdit *PaginaEvento::periodo(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *d = new QDateTimeEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(kFormatoData);
    d->setCalendarPopup(true);
    m_campos.insert(d, campo);
    // The box shows minutes: what it holds is stored to the minute.
    connect(d, &QDateTimeEdit::dateTimeChanged, this, [this, campo](const QDateTime &v) {
        // A stored 19:30:45 shows as 19:30; without the cut, changing only the day would carry the
        // hidden 45 seconds along.
        if (!m_carregando)
            m_dm.SetCampoEvento(campo, StoredDate::wallClock(v.date(), QTime(v.time().hour(), v.time().minute())));
    });
    return d;
}

QComboBox *PaginaEvento::lista(QWidget *pai, const QString &nome, const QString &campo)
{
    // liga is kept apart so that a combo built elsewhere, such as the CaixaDePessoa of the
    // responsible, gets the same link to its field.
    return liga(new QComboBox(pai), nome, campo);
}

QComboBox *PaginaEvento::liga(QComboBox *c, const QString &nome, const QString &campo)
{
    c->setObjectName(nome);
    m_listas.insert(c, campo);
    // activated fires on the user's choice only, so refilling the list writes nothing. Choosing
    // the blank line stores an invalid QVariant, that is, no code.
    connect(c, &QComboBox::activated, this, [this, c, campo](int i) { m_dm.SetCampoEvento(campo, c->itemData(i)); });
    return c;
}

// The responsible group: a team or a person, and the list of the one chosen.
QWidget *PaginaEvento::criaResponsavel(QWidget *pai)
{
    auto *grupo = new QGroupBox(QStringLiteral(" Responsável  "), pai);
    grupo->setObjectName(QStringLiteral("dbrdgrpTipoRespEvento"));
    auto *linha = new QHBoxLayout(grupo);
    m_equipe = new QRadioButton(QStringLiteral("Equipe"), grupo);
    m_pessoa = new QRadioButton(QStringLiteral("Pessoa"), grupo);
    m_equipe->setObjectName(QStringLiteral("rdbtnRespEquipe"));
    m_pessoa->setObjectName(QStringLiteral("rdbtnRespPessoa"));
    // Asks the record at each call instead of keeping the value, so the list and the name lookup
    // below follow the type chosen at that moment.
    const auto tipo = [this] { return m_dm.CampoEvento(QStringLiteral("TipoOrganizadorEvento")).toString(); };
    m_responsavel = new CaixaDePessoa(
        [this, tipo] {
            QVector<ItemDeLista> itens;
            for (const ListasDoEvento::Item &i : ListasDoEvento(m_db).Responsaveis(tipo()))
                itens.append({i.codigo.toInt(), i.nome});
            return itens;
        },
        [this, tipo](int codigo) { return ListasDoEvento(m_db).NomeDoResponsavel(tipo(), codigo); }, grupo);
    liga(m_responsavel, QStringLiteral("dblcEquipeCoordena"), QStringLiteral("CodEquipeOrg"));
    linha->addWidget(m_equipe);
    linha->addWidget(m_pessoa);
    linha->addWidget(m_responsavel, 1);
    // clicked, unlike toggled, does not fire when carregaListas calls setChecked, so showing a
    // record does not count as choosing a type.
    for (auto [botao, tipo] : {std::pair{m_equipe, "E"}, std::pair{m_pessoa, "P"}})
        connect(botao, &QRadioButton::clicked, this,
                [this, tipo] { trocaLista(QStringLiteral("TipoOrganizadorEvento"), QString::fromLatin1(tipo)); });
    return grupo;
}

// Another kind of responsible, or an event moving outside the premises: the
// code chosen belonged to the other list and is dropped.
void PaginaEvento::trocaLista(const QString &campo, const QVariant &valor)
{
    // Choosing the value already in the record must stop here, or clicking the marked option again
    // would drop the code chosen.
    if (m_carregando || m_dm.CampoEvento(campo) == valor)
        return;
    // The record must change before carregaListas runs, since the lists are picked by what it
    // holds. Going from E to P stores P, empties CodEquipeOrg and then offers people.
    m_dm.SetCampoEvento(campo, valor);
    m_dm.SetCampoEvento(campo == QLatin1String("Externo") ? QStringLiteral("CodLocal") : QStringLiteral("CodEquipeOrg"),
                        QVariant());
    // The early return above ensures the flag was false on entry, so setting it back to false
    // below cannot end a load still in progress.
    m_carregando = true;
    carregaListas();
    m_carregando = false;
}

void PaginaEvento::carregaListas()
{
    // Must run with m_carregando set, as both callers do. Only S in Externo asks for the outside
    // places; N or an empty field asks for the others.
    const ListasDoEvento listas(m_db);
    preenche(m_local, listas.Locais(m_dm.CampoEvento(QStringLiteral("Externo")).toString() == QLatin1String("S")),
             m_dm.CampoEvento(QStringLiteral("CodLocal")));
    const QString tipo = m_dm.CampoEvento(QStringLiteral("TipoOrganizadorEvento")).toString();
    // Forgotten before the code is set, because one number can stand for a team under one type and
    // a person under the other.
    m_responsavel->Esquece();
    m_responsavel->SetCodigo(m_dm.CampoEvento(QStringLiteral("CodEquipeOrg")));
    preenche(m_projeto, listas.Projetos(), m_dm.CampoEvento(QStringLiteral("CodProjeto")));
    m_equipe->setChecked(tipo == QLatin1String("E"));
    // A type other than E, an empty one included, shows as Pessoa; the record itself is not
    // changed by this.
    m_pessoa->setChecked(tipo != QLatin1String("E"));
}

QLineEdit *PaginaEvento::caminho(QWidget *pai, const QString &nome, const QString &campo, QWidget *botao)
{
    QLineEdit *e = texto(pai, nome, campo);
    // Kept so that habilita can turn the file buttons off outside editing.
    m_botoes << botao;
    // The button arrives as a plain QWidget and the cast is not checked, so callers must pass a
    // QPushButton.
    connect(static_cast<QPushButton *>(botao), &QPushButton::clicked, this, [this, campo] { escolheArquivo(campo); });
    return e;
}

QWidget *PaginaEvento::criaInformacoes()
{
    auto *aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("tsEventosInfoGerais"));
    auto *form = new QFormLayout(aba);
    m_tipo = new QComboBox(aba);
    m_tipo->setObjectName(QStringLiteral("dblcTipoEvento"));
    // The type is not linked through liga, because choosing one goes through EscolheTipo, and the
    // whole page is then shown again. The index is read first, since Mostra clears and refills
    // this same combo.
    connect(m_tipo, &QComboBox::activated, this, [this](int i) {
        m_dm.EscolheTipo(m_tipo->itemData(i).toInt());
        Mostra(m_legendaDoNo);
    });
    form->addRow(QStringLiteral("Tipo de Evento"), m_tipo);
    form->addRow(QStringLiteral("Nome do Evento"), texto(aba, QStringLiteral("dbedtNomeEvento"), QStringLiteral("Nome")));
    form->addRow(QStringLiteral("Nome na agenda"),
                 texto(aba, QStringLiteral("dbedtNomeEventoAgenda"), QStringLiteral("NomeAgenda")));
    auto *caixas = new QWidget(aba);
    auto *linha = new QHBoxLayout(caixas);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(marca(caixas, QStringLiteral("dbchkEventoExterno"), QStringLiteral("Externo"), QStringLiteral("Externo")));
    linha->addWidget(marca(caixas, QStringLiteral("dbchkEventoPago"), QStringLiteral("Pago"), QStringLiteral("Pago")));
    linha->addWidget(marca(caixas, QStringLiteral("dbchkIncluiEventoNaAgenda"), QStringLiteral("Inclui evento na agenda"),
                           QStringLiteral("IncluiNaAgenda")));
    form->addRow(caixas);
    QDateTimeEdit *inicio = periodo(aba, QStringLiteral("fraDBDataHoraInicEvento"), QStringLiteral("DataInicial"));
    // Waits for the end of the edit rather than each change, so the end date does not jump while
    // the start is being typed. By then periodo has already stored the new start, and Mostra
    // brings the adjusted end to the screen.
    connect(inicio, &QDateTimeEdit::editingFinished, this, [this] {
        m_dm.AjustaDataFinalPelaInicialEDuracao();
        Mostra(m_legendaDoNo);
    });
    form->addRow(QStringLiteral(" Início previsto "), inicio);
    form->addRow(QStringLiteral(" Fim previsto "), periodo(aba, QStringLiteral("fraDBDataHoraFinEvento"), QStringLiteral("DataFinal")));
    m_local = lista(aba, QStringLiteral("dblcLocalEvento"), QStringLiteral("CodLocal"));
    form->addRow(QStringLiteral("Local"), m_local);
    form->addRow(criaResponsavel(aba));
    m_projeto = lista(aba, QStringLiteral("dblcProjetoEvento"), QStringLiteral("CodProjeto"));
    form->addRow(QStringLiteral("Projeto"), m_projeto);
    m_obs = new QPlainTextEdit(aba);
    m_obs->setObjectName(QStringLiteral("dbmmObsEvento"));
    // textChanged also fires on the setPlainText in Mostra, so the flag is tested here as well.
    connect(m_obs, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_carregando)
            m_dm.SetCampoEvento(QStringLiteral("Obs"), m_obs->toPlainText());
    });
    form->addRow(QStringLiteral("Observações"), m_obs);
    return aba;
}

QWidget *PaginaEvento::criaProgramacao(TSessao &sessao, RecordStateProtocol &estado)
{
    auto *aba = new QWidget(this);
    aba->setObjectName(QStringLiteral("tsEventosProgramacao"));
    auto *grade = new QGridLayout(aba);
    m_liturgia = new TfraRTFQuorvelle(m_mensagens, QuorvelleVersion::ApplicationTitle(), aba);
    m_liturgia->setObjectName(QStringLiteral("fraRTFLiturgia"));
    // A first caption only; legendas replaces it each time an event is shown.
    m_liturgia->SetLegenda(QStringLiteral("Ordem de culto/roteiro do evento"));
    // Every change of the text reaches the record, not only the first one.
    connect(m_liturgia->rchedtDesc()->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_carregando)
            m_dm.SetTextoLiturgia(m_liturgia->rchedtDesc()->Rtf());
    });
    grade->addWidget(m_liturgia, 0, 0, 1, 3);
    m_lblArquivo1 = new QLabel(aba);
    m_lblArquivo1->setObjectName(QStringLiteral("lblArquivoFinalLiturgia"));
    m_lblArquivo2 = new QLabel(aba);
    m_lblArquivo2->setObjectName(QStringLiteral("lblBoletim"));
    // The buttons are made before their rows because caminho needs the button to connect it to its
    // field.
    auto *botao1 = new QPushButton(QStringLiteral("..."), aba);
    botao1->setObjectName(QStringLiteral("btnAqrLiturgia"));
    auto *botao2 = new QPushButton(QStringLiteral("..."), aba);
    botao2->setObjectName(QStringLiteral("btnAqrBoletim"));
    grade->addWidget(m_lblArquivo1, 1, 0);
    grade->addWidget(caminho(aba, QStringLiteral("dbedtArquivoFinal"), QStringLiteral("CaminhoArquivoLiturgia"), botao1), 1, 1);
    grade->addWidget(botao1, 1, 2);
    grade->addWidget(m_lblArquivo2, 2, 0);
    grade->addWidget(caminho(aba, QStringLiteral("dbedtBoletim"), QStringLiteral("CaminhoArquivoBoletim"), botao2), 2, 1);
    grade->addWidget(botao2, 2, 2);
    m_dias = new QuadroDiasEvento(sessao, estado, aba);
    grade->addWidget(m_dias, 3, 0, 1, 3);
    // A notice from the day board brings its own tab forward, so the user sees what it is about.
    connect(m_dias, &QuadroDiasEvento::avisou, this, [this] { m_abas->setCurrentIndex(1); });
    return aba;
}

void PaginaEvento::carregaTipos()
{
    // Read again at each Mostra, so types added meanwhile appear. Unlike the other lists this one
    // has no blank line, so an event with no known type shows nothing selected.
    m_tipo->clear();
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM TiposEvento ORDER BY Nome"));
    for (int i = 0; i < rs.RecordCount(); ++i)
        m_tipo->addItem(rs.text(i, 1), rs.value(i, 0));
}

void PaginaEvento::legendas(const QString &legendaDoNo)
{
    // A null type becomes 0 in the query. When no row is found, empty names go to
    // LegendasArquivosEvento, which still builds the three captions.
    const JetRecordset rs = m_db.Query(
        QStringLiteral("SELECT NomeTexto, NomeArquivo1, NomeArquivo2 FROM TiposEvento WHERE Codigo = :t"),
        {{QStringLiteral("t"), m_dm.CampoEvento(QStringLiteral("CodTipoEvento")).toInt()}});
    const bool tem = !rs.IsEmpty();
    // Without a caption from the node, the name of the event takes its place.
    const LegendasArquivosEvento::Legendas l = LegendasArquivosEvento::Para(
        legendaDoNo.isEmpty() ? m_dm.CampoEvento(QStringLiteral("Nome")).toString() : legendaDoNo,
        tem ? rs.text(0, 0) : QString(), tem ? rs.text(0, 1) : QString(), tem ? rs.text(0, 2) : QString());
    m_liturgia->SetLegenda(l.texto);
    m_lblArquivo1->setText(l.arquivo1);
    m_lblArquivo2->setText(l.arquivo2);
}

void PaginaEvento::Mostra(const QString &legendaDoNo)
{
    // Stored first, since the later refreshes started inside the page pass this value back in.
    m_legendaDoNo = legendaDoNo;
    // From here to the reset below nothing may write to the record. Setting a date box, for one,
    // fires dateTimeChanged, which would store the date without its seconds just because the event
    // was opened.
    m_carregando = true;
    carregaTipos();
    // findData gives -1 for a type not in the list, which leaves the combo without a selection.
    m_tipo->setCurrentIndex(m_tipo->findData(m_dm.CampoEvento(QStringLiteral("CodTipoEvento")).toInt()));
    carregaListas();
    // The kind of control decides how the field is read: text as it is, S as a ticked box, and
    // dates through StoredDate. A new kind of control put in m_campos needs its own branch here.
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QVariant v = m_dm.CampoEvento(it.value());
        if (auto *e = qobject_cast<QLineEdit *>(it.key()))
            e->setText(v.toString());
        else if (auto *c = qobject_cast<QCheckBox *>(it.key()))
            c->setChecked(v.toString() == QLatin1String("S"));
        else if (auto *d = qobject_cast<QDateTimeEdit *>(it.key()))
            d->setDateTime(StoredDate::wallClock(v));
    }
    m_obs->setPlainText(m_dm.CampoEvento(QStringLiteral("Obs")).toString());
    m_liturgia->SetMudouDimensoes(true);  // the edit grows to the text loaded
    // A text of blanks alone counts as empty and clears the editor instead of being loaded.
    if (m_dm.TextoLiturgia().trimmed().isEmpty())
        m_liturgia->Limpa();
    else
        m_liturgia->MostraTexto(m_dm.TextoLiturgia());
    legendas(legendaDoNo);
    m_carregando = false;
    // Runs at every showing, because whether the event is being edited may have changed since the
    // last one.
    habilita();
    // A new event has no rows until it is saved.
    m_dias->Mostra(m_dm.IncluindoEvento() ? 0 : m_dm.CampoEvento(QStringLiteral("Codigo")).toInt(),
                   StoredDate::wallClock(m_dm.CampoEvento(QStringLiteral("DataInicial"))),
                   StoredDate::wallClock(m_dm.CampoEvento(QStringLiteral("DataFinal"))));
}

void PaginaEvento::habilita()
{
    const bool editando = m_dm.EditandoEvento();
    m_tipo->setEnabled(editando);
    for (QWidget *w : std::initializer_list<QWidget *>{m_local, m_responsavel, m_projeto, m_equipe, m_pessoa})
        w->setEnabled(editando);
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        // Text boxes turn read-only instead of disabled, so their text can still be selected and
        // copied. The path of CaminhoArquivoBoletim stays read-only even while editing: it is
        // filled through its button.
        if (auto *e = qobject_cast<QLineEdit *>(it.key()))
            e->setReadOnly(!editando || it.value() == QLatin1String("CaminhoArquivoBoletim"));
        else
            it.key()->setEnabled(editando);
    }
    m_obs->setReadOnly(!editando);
    m_liturgia->rchedtDesc()->setReadOnly(!editando);
    for (QWidget *b : m_botoes)
        b->setEnabled(editando);
}

void PaginaEvento::escolheArquivo(const QString &campo)
{
    const QString escolhido = m_mensagens.OpenFileName(
        QStringLiteral("Escolha o arquivo"), QString(),
        QStringLiteral("Arquivos do Microsoft Word (*.doc);;Arquivos Rich Text (*.rtf);;Todos os tipos de arquivo (*)"));
    // An empty name means the user cancelled, and the path already in the record stays.
    if (escolhido.isEmpty())
        return;
    m_dm.SetCampoEvento(campo, escolhido);
    // The path went straight to the record, so the box shows it only after this refresh.
    Mostra(m_legendaDoNo);
}

void PaginaEvento::focaCampo(const QString &campo)
{
    // The tab comes first, so that the field is in view when it takes the focus.
    m_abas->setCurrentIndex(0);
    // The type combo is not in m_campos, so the search below would not find it.
    if (campo == QLatin1String("CodTipoEvento")) {
        m_tipo->setFocus();
        return;
    }
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        if (it.value() == campo) {
            it.key()->setFocus();
            // The cursor goes to the end, so the user can go on typing after the text already
            // there.
            if (auto *e = qobject_cast<QLineEdit *>(it.key()))
                e->setCursorPosition(int(e->text().size()));
            return;
        }
    }
}
