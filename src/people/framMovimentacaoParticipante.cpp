/*
 * Lists a person's movements in a grid and edits one at a time: direction, reason, date, church
 * data and minutes number. recarrega reads the list, carrega shows a row, and movimentoDaTela
 * gathers the boxes for Salva. The direction governs the reasons: escolheSentido refills the
 * reason box after it, and an event filter keeps that box closed until a direction is chosen.
 * After a successful save the user may be offered a change of the person's bond, made through
 * callbacks to the page.
 */
#include "people/framMovimentacaoParticipante.h"

#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "people/ControlesDoCadastro.h"
#include "people/formEscolheVinculo.h"
#include "people/formTiposMovimento.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The free-text boxes: column and caption.
const std::pair<const char *, const char *> kLivres[] = {
    {"Igreja", "Igreja:"}, {"CidadeIgreja", "Cidade:"}, {"Pastor", "Pastor:"},
    {"ConvencaoSinodo", "Convenção/Sínodo:"}, {"AssocPresbit", "Associação/Presbitério:"}, {"Microregiao", "Microrregião:"}};

// Offered after a blank entry; carrega looks a movement's state up here by its text.
const QStringList kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                          "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

} // namespace

TfraMovimentacaoParticipante::TfraMovimentacaoParticipante(MovimentacaoParticipante &movimentos, TSessao &sessao,
                                                           const TMainSettings &settings, QWidget *parent)
    : TfraAbaDaPessoa(parent), m_movimentos(movimentos), m_sessao(sessao), m_settings(settings),
      m_executa([](QDialog &d) { return d.exec(); })
{
    auto *layout = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    m_sentido = new QButtonGroup(this);
    auto *admissao = new QRadioButton(settings.MovAdmissao(), this);
    auto *demissao = new QRadioButton(settings.MovDemissao(), this);
    // The ids 0 and 1 stand for "A" and "D" in sentidoEscolhido and carrega, so all three places
    // must change together.
    m_sentido->addButton(admissao, 0);
    m_sentido->addButton(demissao, 1);
    linha->addWidget(admissao);
    linha->addWidget(demissao);
    m_externo = new QCheckBox(QStringLiteral("Externo"), this);
    m_externo->setToolTip(QStringLiteral("Marque quando o ato aconteceu em outra igreja e fica registrado apenas como histórico"));
    linha->addWidget(m_externo);
    linha->addStretch(1);
    layout->addLayout(linha);
    auto *form = new QFormLayout;
    m_motivo = new QComboBox(this);
    m_motivo->setObjectName(QStringLiteral("dblcTipoMovimento"));
    m_motivo->setToolTip(QStringLiteral("Forma utilzada para a entrada ou motivo para a saída"));
    // Lets eventFilter see the box's focus, mouse, key and wheel events before the box does.
    m_motivo->installEventFilter(this);
    m_data = new QDateEdit(this);
    m_data->setObjectName(QStringLiteral("jvdtpckDataMov"));
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *motivo = new QHBoxLayout;
    motivo->addWidget(m_motivo, 1);
    m_tiposMovimento = new QPushButton(QStringLiteral("..."), this);
    m_tiposMovimento->setObjectName(QStringLiteral("btnTiposMovimento"));
    m_tiposMovimento->setAutoDefault(false);
    motivo->addWidget(m_tiposMovimento);
    form->addRow(QStringLiteral("Motivo:"), motivo);
    form->addRow(QStringLiteral("Data:"), m_data);
    for (const auto &[coluna, caption] : kLivres) {
        auto *caixa = new QComboBox(this);
        caixa->setEditable(true);
        // Keyed by column name, which recarrega uses to ask for stored values and movimentoDaTela
        // to read each box.
        m_livres.insert(QString::fromLatin1(coluna), caixa);
        form->addRow(QString::fromUtf8(caption), caixa);
    }
    m_uf = new QComboBox(this);
    // Index 0 has to be the blank entry, because carrega falls back to it when the state is not
    // found.
    m_uf->addItem(QString());
    m_uf->addItems(kUFs);
    form->addRow(QStringLiteral("UF:"), m_uf);
    m_ata = new QLineEdit(this);
    m_ata->setMaxLength(8);
    // Eight digits at most, so the number always fits the int that movimentoDaTela makes of it.
    m_ata->setValidator(new QIntValidator(0, 99999999, m_ata));
    form->addRow(QStringLiteral("Nº da Ata:"), m_ata);
    layout->addLayout(form);
    auto *botoes = new QHBoxLayout;
    ControlesDoCadastro::Botoes(botoes, this, {{&m_novo, "Novo"}, {&m_altera, "Altera"}, {&m_exclui, "Exclui"},
                                               {&m_salva, "Salva"}, {&m_cancela, " Cancela "}});
    layout->addLayout(botoes);
    connect(m_novo, &QPushButton::clicked, this, &TfraMovimentacaoParticipante::Novo);
    connect(m_altera, &QPushButton::clicked, this, &TfraMovimentacaoParticipante::Altera);
    connect(m_exclui, &QPushButton::clicked, this, &TfraMovimentacaoParticipante::Exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfraMovimentacaoParticipante::Salva);
    connect(m_cancela, &QPushButton::clicked, this, &TfraMovimentacaoParticipante::Cancela);
    // idClicked comes from the user's click only, so the buttons carrega checks do not refill the
    // reasons.
    connect(m_sentido, &QButtonGroup::idClicked, this, [this] { escolheSentido(); });
    connect(m_tiposMovimento, &QPushButton::clicked, this, &TfraMovimentacaoParticipante::EditaTipos);

    m_grade = ControlesDoCadastro::Grade(
        this, QStringLiteral("dbgrdMovimentos"),
        {QStringLiteral("Data"), QStringLiteral("Sentido"), QStringLiteral("Motivo"), QStringLiteral("Igreja")});
    layout->addWidget(m_grade, 1);
    // Moving in the grid is ignored during editing, so it cannot overwrite what the user has
    // entered.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int l) {
        if (m_estado == Navegando)
            carrega(l);
    });
    mudaEstado(Navegando);
}

// Reads the suggestions and the movements again and shows the one with the given code. When it is
// not found the first row is shown, and with an empty list a blank movement.
void TfraMovimentacaoParticipante::recarrega(int codigoSelecionado)
{
    m_desatualizada = false;
    for (auto it = m_livres.cbegin(); it != m_livres.cend(); ++it) {
        const QString texto = it.value()->currentText();
        // Adding items to an emptied box shows the first of them, so the text is kept aside and
        // put back.
        it.value()->clear();
        it.value()->addItems(m_movimentos.ValoresGuardados(it.key()));
        it.value()->setEditText(texto);
    }
    m_lista = m_movimentos.Movimentos(m_pessoa);
    QVector<QStringList> linhas;
    int selecionada = m_lista.isEmpty() ? -1 : 0;
    for (const auto &m : m_lista) {
        if (m.codigo == codigoSelecionado)
            selecionada = int(linhas.size());
        linhas.append({m.data.toString(QStringLiteral("dd/MM/yyyy")),
                       m.sentido == QLatin1String("A") ? m_settings.MovAdmissao() : m_settings.MovDemissao(), m.nomeTipo,
                       m.igreja});
    }
    ControlesDoCadastro::Preenche(m_grade, linhas, selecionada);
    carrega(selecionada);
}

// With no button checked the id is -1 and the result is empty, which the rest of the class reads
// as no direction chosen yet.
QString TfraMovimentacaoParticipante::sentidoEscolhido() const
{
    switch (m_sentido->checkedId()) {
    case 0: return QStringLiteral("A");
    case 1: return QStringLiteral("D");
    default: return QString();
    }
}

void TfraMovimentacaoParticipante::escolheSentido()
{
    // The reasons of the direction chosen, those of both kept.
    const int atual = m_motivo->currentIndex() < 0 ? 0 : m_motivo->currentData().toInt();
    // Clearing drops the current entry, which is why its code was read beforehand.
    m_motivo->clear();
    for (const auto &t : m_movimentos.Tipos(m_estado == Navegando ? QString() : sentidoEscolhido()))
        m_motivo->addItem(t.nome, t.codigo);
    // A reason that does not belong to the new direction is not found, and -1 leaves the box
    // without a choice. If reason 7 exists only for "A", going to "D" blanks it, while a reason of
    // both stays selected.
    m_motivo->setCurrentIndex(m_motivo->findData(atual));
}

// Returning true swallows the event, so the reason box neither opens nor changes its value.
bool TfraMovimentacaoParticipante::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_motivo && pedeSentidoAntes(evento->type()))
        return true;
    return TfraAbaDaPessoa::eventFilter(objeto, evento);
}

// Holds the reason box back while a movement is edited without a direction. Focus brings the
// message but is let through; a press, key or wheel turn is swallowed silently, the wheel because
// it changes the value without opening the list.
bool TfraMovimentacaoParticipante::pedeSentidoAntes(QEvent::Type tipo)
{
    const bool entra = tipo == QEvent::FocusIn;
    const bool abre = tipo == QEvent::MouseButtonPress || tipo == QEvent::KeyPress || tipo == QEvent::Wheel;
    if ((!entra && !abre) || m_estado == Navegando || !sentidoEscolhido().isEmpty())
        return false;
    // A click gives the box the focus first: the message comes once, with the focus.
    if (entra) {
        // The focus leaves the box before the message opens. Otherwise the box would get it back
        // when the message closes, and the question would come again.
        m_sentido->buttons().first()->setFocus();
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Antes de escolher o movimento você deverá escolher o sentido!"));
    }
    return abre;
}

// Shows the movement of a row, or a blank one dated today for a row outside the list, which is how
// Novo empties the boxes.
void TfraMovimentacaoParticipante::carrega(int linha)
{
    const MovimentacaoParticipante::Movimento m =
        linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : MovimentacaoParticipante::Movimento{};
    m_codigoAtual = m.codigo;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared.
    m_sentido->setExclusive(false);
    for (QAbstractButton *b : m_sentido->buttons())
        b->setChecked(false);
    m_sentido->setExclusive(true);
    // Any direction other than "A" or "D" asks for id -1, which has no button, and none is
    // checked.
    if (QAbstractButton *b = m_sentido->button(m.sentido == QLatin1String("A") ? 0 : m.sentido == QLatin1String("D") ? 1 : -1))
        b->setChecked(true);
    // The reasons of both directions are loaded, so the movement's own reason is found whichever
    // way it goes.
    m_motivo->clear();
    for (const auto &t : m_movimentos.Tipos())
        m_motivo->addItem(t.nome, t.codigo);
    m_motivo->setCurrentIndex(m_motivo->findData(m.tipo));
    m_data->setDate(m.data.isValid() ? m.data : m_sessao.DataHoraSistema().date());
    // The values must follow the order of kLivres, since the loop below pairs them by position
    // alone.
    const QString valores[] = {m.igreja, m.cidadeIgreja, m.pastor, m.convencaoSinodo, m.assocPresbit, m.microregiao};
    int i = 0;
    for (const auto &[coluna, caption] : kLivres)
        m_livres.value(QString::fromLatin1(coluna))->setEditText(valores[i++]);
    // findText gives -1 for a text not in the list, which becomes 0, the blank entry.
    m_uf->setCurrentIndex(std::max(0, m_uf->findText(m.ufIgreja)));
    // A number of 0 is shown as an empty box, and an empty box is read back as 0.
    m_ata->setText(m.numAta == 0 ? QString() : QString::number(m.numAta));
    m_externo->setChecked(m.externo == QLatin1String("S"));
    mudaEstado(m_estado);
}

// Enables the controls for the state and tells the listener only when it really changed; carrega
// calls it with the same state to refresh the buttons after a reload.
void TfraMovimentacaoParticipante::mudaEstado(Estado estado)
{
    const bool mudou = estado != m_estado;
    m_estado = estado;
    const bool editando = estado != Navegando;
    m_novo->setEnabled(!editando && m_pessoa > 0);
    m_altera->setEnabled(!editando && !m_lista.isEmpty());
    m_exclui->setEnabled(!editando && !m_lista.isEmpty());
    m_salva->setEnabled(editando);
    m_tiposMovimento->setEnabled(!editando);
    m_cancela->setEnabled(editando);
    m_grade->setEnabled(!editando);
    for (QAbstractButton *b : m_sentido->buttons())
        b->setEnabled(editando);
    for (QWidget *w : std::initializer_list<QWidget *>{m_motivo, m_data, m_uf, m_ata, m_externo})
        w->setEnabled(editando);
    for (QComboBox *c : m_livres)
        c->setEnabled(editando);
    if (mudou && m_aoMudarEstado)
        m_aoMudarEstado(int(estado));
}

void TfraMovimentacaoParticipante::Novo()
{
    if (m_estado != Navegando || m_pessoa <= 0 || !m_sessao.Permissoes().PodeAcessarProcesso(MovimentacaoParticipante::kIncluir))
        return;
    // The boxes are emptied while still in Navegando; the new state then enables them.
    carrega(-1);
    m_codigoAtual = 0;
    mudaEstado(Incluindo);
    // No direction is checked yet, so all reasons are listed, but pedeSentidoAntes keeps the box
    // closed until one is.
    escolheSentido();
}

void TfraMovimentacaoParticipante::Altera()
{
    if (m_estado != Navegando || m_codigoAtual == 0
        || !m_sessao.Permissoes().PodeAcessarProcesso(MovimentacaoParticipante::kAlterar))
        return;
    // The state has to change first, because escolheSentido narrows the reasons only outside
    // Navegando.
    mudaEstado(Alterando);
    escolheSentido();
}

MovimentacaoParticipante::Movimento TfraMovimentacaoParticipante::movimentoDaTela() const
{
    MovimentacaoParticipante::Movimento m;
    // Only a change carries the current code; a new movement goes out with 0.
    m.codigo = m_estado == Alterando ? m_codigoAtual : 0;
    m.tipo = m_motivo->currentIndex() < 0 ? 0 : m_motivo->currentData().toInt();
    m.sentido = sentidoEscolhido();
    m.data = m_data->date();
    m.externo = m_externo->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    m.igreja = m_livres.value(QStringLiteral("Igreja"))->currentText();
    m.cidadeIgreja = m_livres.value(QStringLiteral("CidadeIgreja"))->currentText();
    m.pastor = m_livres.value(QStringLiteral("Pastor"))->currentText();
    m.convencaoSinodo = m_livres.value(QStringLiteral("ConvencaoSinodo"))->currentText();
    m.assocPresbit = m_livres.value(QStringLiteral("AssocPresbit"))->currentText();
    m.microregiao = m_livres.value(QStringLiteral("Microregiao"))->currentText();
    m.ufIgreja = m_uf->currentText();
    m.numAta = m_ata->text().toInt();
    return m;
}

// Returns true only when the movement was stored. On a refusal the tab stays in editing with the
// entries intact, and the focus goes to the box at fault when one is named.
bool TfraMovimentacaoParticipante::Salva()
{
    if (m_estado == Navegando)
        return false;
    const MovimentacaoParticipante::Movimento m = movimentoDaTela();
    MovimentacaoParticipante::Foco foco = MovimentacaoParticipante::Foco::Nenhum;
    const int codigo = m_movimentos.Salva(m_pessoa, m, &foco);
    if (codigo == 0) {
        using F = MovimentacaoParticipante::Foco;
        if (foco == F::Data)
            m_data->setFocus();
        else if (foco == F::Motivo)
            m_motivo->setFocus();
        else if (foco == F::Sentido && !m_sentido->buttons().isEmpty())
            m_sentido->buttons().first()->setFocus();
        return false;
    }
    // The state changes before the reload, as carrega keeps the state it finds.
    mudaEstado(Navegando);
    recarrega(codigo);
    // The offer comes after the reload, so the movement is stored and shown whatever the user
    // answers.
    ofereceVinculo(m.sentido);
    return true;
}

// Offers to change the person's bond after a movement. Each step can end it: a missing callback, a
// "no", a cancelled dialog or a refused save, and none of them undoes the movement.
void TfraMovimentacaoParticipante::ofereceVinculo(const QString &sentido)
{
    if (!m_pessoaNaPagina || !m_mudaVinculo)
        return;
    const PessoaNaPagina pessoa = m_pessoaNaPagina();
    if (!m_movimentos.PerguntaMudaVinculo(pessoa.nome, pessoa.vinculo))
        return;
    TfrmEscolheVinculo escolha(m_settings, this);
    escolha.SetTipoMov(sentido);
    if (m_executa(escolha) != QDialog::Accepted)
        return;
    const QString codigo = escolha.Escolhido();
    // The person's own save: its stamps, its right and its checks; a refusal has been told.
    if (!m_mudaVinculo(codigo))
        return;
    voltaParaAba();
    // The page is asked again, because the copy in pessoa dates from before the change. Success is
    // announced only when the page now shows the name of the chosen bond.
    if (m_pessoaNaPagina().vinculo == m_settings.NomeDoVinculo(codigo))
        m_sessao.Mensagens().ShowMessage(QStringLiteral("Vínculo alterado com sucesso!"));
    m_movimentos.LembraEquipes(codigo);
}

// Climbs from this tab to the nearest tab widget that has one of its ancestors, or the tab itself,
// as a page. A QTabWidget keeps its pages in an inner stack, so it is the parent's parent of a
// page.
void TfraMovimentacaoParticipante::voltaParaAba()
{
    // The person's change hid this tab for a moment: the user is brought back to it.
    for (QWidget *w = this; w && w->parentWidget(); w = w->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()); abas && abas->indexOf(w) >= 0) {
            abas->setCurrentWidget(w);
            // Stops at the innermost tab widget; those further out are left on the page they show.
            return;
        }
}

void TfraMovimentacaoParticipante::EditaTipos()
{
    // The types are what every person's movements are told by: changing them needs the movements' right.
    if (m_estado != Navegando || !m_sessao.Permissoes().PodeAcessarProcesso(MovimentacaoParticipante::kAlterar))
        return;
    TiposMovimento tipos(m_sessao.Conexao(), m_sessao.Mensagens());
    TfrmTiposMovimento editor(tipos, m_sessao.Mensagens(), m_settings, this);
    m_executa(editor);
    // Reloads whatever the dialog returned, since a type's name also appears in the grid, and
    // keeps the same movement selected.
    recarrega(m_codigoAtual);
}

void TfraMovimentacaoParticipante::Cancela()
{
    if (m_estado == Navegando)
        return;
    mudaEstado(Navegando);
    // After Altera the same movement is shown again with its stored values; after Novo the code is
    // 0 and the first row is shown.
    recarrega(m_codigoAtual);
}

void TfraMovimentacaoParticipante::Exclui()
{
    // The list is read again only when the exclusion went through; otherwise the row stays
    // selected as it was.
    if (m_estado != Navegando || m_codigoAtual == 0 || !m_movimentos.Exclui(m_codigoAtual))
        return;
    recarrega(0);
}
