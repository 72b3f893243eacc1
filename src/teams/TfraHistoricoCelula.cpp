/*
 * Lists the multiplications recorded for one cell and edits them in a form below the grid.
 * m_editando holds the state: -2 is browsing, -1 a new row, and 0 or more the index in m_lista of
 * the row being changed. Mostra sets the cell and calls carrega, which reads the rows and returns
 * to browsing; novo and "Altera" start editing, and a successful save or "Cancela" ends it through
 * carrega. habilita has to follow each change of m_editando, because it opens and closes the
 * buttons and fields.
 */
#include "teams/TfraHistoricoCelula.h"

#include "core/db/JetConnection.h"
#include "core/db/NomeDaPessoa.h"
#include "core/db/StoredDate.h"
#include "core/frames/CaixaDePessoa.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoes.h"
#include "core/security/TSessao.h"
#include "teams/AcaoSegura.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kPermissao = QStringLiteral("Pequenos Grupos - Cadastrar histórico de multiplicação");

// An empty box gives null and not 0, so a number left out stays distinct from a count of zero.
QVariant numero(const QLineEdit *e)
{
    return e->text().trimmed().isEmpty() ? QVariant() : QVariant(e->text().trimmed().toInt());
}

} // namespace

TfraHistoricoCelula::TfraHistoricoCelula(TSessao &sessao, const TMainSettings &settings, QWidget *parent)
    : QWidget(parent), m_sessao(sessao), m_historico(sessao, settings)
{
    setObjectName(QStringLiteral("fraHistoricoCelula"));
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [this, barra](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    m_novo = botao("actCelulaHistMultNovo", QStringLiteral("Novo"));
    m_altera = botao("actCelulaHistMultAltera", QStringLiteral("Altera"));
    m_exclui = botao("actCelulaHistMultExclui", QStringLiteral("Exclui"));
    m_salva = botao("actCelulaHistMultSalva", QStringLiteral("Salva"));
    m_cancela = botao("actCelulaHistMultCancela", QStringLiteral(" Cancela "));
    barra->addStretch();
    layout->addLayout(barra);
    m_grade = new QTableWidget(0, 5, this);
    m_grade->setObjectName(QStringLiteral("dbgrdHistMultiplicCelula"));
    // The headings follow the order of textos in carrega: the first "Qtd" is r.membros and the
    // last is r.membrosNova.
    m_grade->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Qtd"), QStringLiteral("Lider na criação"),
                                        m_historico.TituloDaFilha(), QStringLiteral("Qtd")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grade->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(m_grade, 1);
    auto *form = new QFormLayout;
    m_data = new QDateTimeEdit(this);
    m_data->setObjectName(QStringLiteral("dtMultiplicacao"));
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    m_data->setCalendarPopup(true);
    form->addRow(QStringLiteral("Data de criação"), m_data);
    m_filha = new QComboBox(this);
    m_filha->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_filha->setMinimumContentsLength(12);
    m_filha->setObjectName(QStringLiteral("dblcCelulaFilha"));
    form->addRow(settings.NomeCelulaSingular() + QStringLiteral(" criad") + settings.ArtigoDefCelula(), m_filha);
    // The leader may be any person of the church: the box shows the row's
    // leader alone and reads everybody when the user opens it.
    m_lider = new CaixaDePessoa([this] { return m_historico.Lideres(); },
                                [this](int codigo) { return NomeDaPessoa(m_sessao.Conexao(), codigo); }, this);
    m_lider->setObjectName(QStringLiteral("dblcLiderNaMultiplicacao"));
    form->addRow(QStringLiteral("Lider no momento da multiplicação"), m_lider);
    auto *membros = new QHBoxLayout;
    m_membros = new QLineEdit(this);
    m_membros->setObjectName(QStringLiteral("dbedtNumMembrosOriginal"));
    m_membrosNova = new QLineEdit(this);
    m_membrosNova->setObjectName(QStringLiteral("dbedtNumMembrosNova"));
    m_membros->setAccessibleName(QStringLiteral("Nº de Membros Original"));
    m_membrosNova->setAccessibleName(QStringLiteral("Nº de Membros Novo"));
    for (QLineEdit *e : {m_membros, m_membrosNova})
        e->setValidator(new QIntValidator(0, 100000, e));
    membros->addWidget(m_membros);
    membros->addWidget(m_membrosNova);
    form->addRow(QStringLiteral(" Nº de Membros (Original, Novo)"), membros);
    layout->addLayout(form);
    connect(m_novo, &QPushButton::clicked, this, &TfraHistoricoCelula::novo);
    // Only the state changes here: the form already shows the current row, because it follows the
    // grid while browsing.
    connect(m_altera, &QPushButton::clicked, this, [this] {
        m_editando = m_grade->currentRow();
        habilita();
    });
    connect(m_exclui, &QPushButton::clicked, this, &TfraHistoricoCelula::exclui);
    connect(m_salva, &QPushButton::clicked, this, &TfraHistoricoCelula::salva);
    // Nothing is undone field by field; reading the rows again refills the form and drops a new
    // row that was not saved.
    connect(m_cancela, &QPushButton::clicked, this, [this] { carrega(); });
    // The form follows the grid only while browsing, so a move of the current cell cannot
    // overwrite what the user is typing.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (m_editando == -2)
            mostraLinha(linha);
    });
}

void TfraHistoricoCelula::Mostra(int celula)
{
    m_celula = celula;
    // The cells must be in the box before carrega runs, because mostraLinha looks up the row's
    // daughter cell among them. The blank entry at index 0 stands for none.
    m_filha->clear();
    m_filha->addItem(QString());
    m_lider->Esquece();
    m_lider->SetCodigo(QVariant());
    if (celula > 0)
        for (const auto &[codigo, nome] : m_historico.Celulas())
            m_filha->addItem(nome, codigo);
    carrega();
}

void TfraHistoricoCelula::carrega()
{
    // Browsing is set before the grid is refilled, so that changes of the current cell during the
    // refill may reach the form.
    m_editando = -2;
    AcaoSegura::Roda(m_sessao.Mensagens(), [this] {
        m_lista = m_celula > 0 ? m_historico.Lista(m_celula) : QVector<HistoricoMultiplicacao::Registro>();
    });
    m_grade->setRowCount(int(m_lista.size()));
    for (int i = 0; i < m_lista.size(); ++i) {
        const HistoricoMultiplicacao::Registro &r = m_lista.at(i);
        const QStringList textos{StoredDate::displayText(r.data), r.membros.toString(), r.nomeLider, r.nomeFilha,
                                 r.membrosNova.toString()};
        for (int c = 0; c < textos.size(); ++c)
            m_grade->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
    if (!m_lista.isEmpty())
        m_grade->setCurrentCell(0, 0);
    // The form is filled directly because setCurrentCell sends no signal when cell 0,0 was already
    // current, and an empty list selects nothing. In that case -1 blanks the form.
    mostraLinha(m_lista.isEmpty() ? -1 : 0);
    habilita();
}

void TfraHistoricoCelula::mostraLinha(int linha)
{
    // A row outside the list gives an empty record, which clears the number boxes. The date box
    // cannot be blank, so it takes the session's date and time instead.
    const HistoricoMultiplicacao::Registro r =
        linha >= 0 && linha < m_lista.size() ? m_lista.at(linha) : HistoricoMultiplicacao::Registro{};
    m_data->setDateTime(r.data.isValid() ? r.data : m_sessao.DataHoraSistema());
    // A cell that is not in the box gives -1 from findData and falls to the blank entry.
    m_filha->setCurrentIndex(std::max(0, m_filha->findData(r.filha)));
    m_lider->SetCodigo(r.lider);
    m_membros->setText(r.membros.toString());
    m_membrosNova->setText(r.membrosNova.toString());
}

void TfraHistoricoCelula::novo()
{
    // -1 marks a row that exists only in the form: m_lista and the grid stay as they are until
    // salva succeeds, and salva will find no original for it.
    m_editando = -1;
    const HistoricoMultiplicacao::Registro r = m_historico.Novo(m_celula);
    m_data->setDateTime(r.data);
    m_filha->setCurrentIndex(0);
    m_lider->SetCodigo(QVariant());
    m_membros->clear();
    m_membrosNova->clear();
    habilita();
    m_data->setFocus();
}

void TfraHistoricoCelula::salva()
{
    if (m_editando == -2)
        return;
    // The record starts from Novo for this cell, and the values of the form are then laid over it.
    HistoricoMultiplicacao::Registro r = m_historico.Novo(m_celula);
    r.data = StoredDate::wallClock(m_data->dateTime());
    // Index 0 is the blank entry, so it is saved as null, as is a box with no current entry.
    r.filha = m_filha->currentIndex() > 0 ? m_filha->currentData() : QVariant();
    r.lider = m_lider->currentIndex() > 0 ? m_lider->currentData() : QVariant();
    r.membros = numero(m_membros);
    r.membrosNova = numero(m_membrosNova);
    // The date from before the change goes along separately, since the form may already hold
    // another. Changing row 2 passes the date of m_lista.at(2); a new row, with m_editando at -1,
    // passes nullopt.
    const std::optional<QDateTime> original =
        m_editando >= 0 && m_editando < m_lista.size() ? std::optional<QDateTime>(m_lista.at(m_editando).data) : std::nullopt;
    QString campo;
    // gravado stays false unless Grava reports success. The form then keeps its values and stays
    // in editing, and the focus goes to the field named in campo, or to the date for any other
    // value.
    bool gravado = false;
    AcaoSegura::Roda(m_sessao.Mensagens(), [&] { gravado = m_historico.Grava(r, original, &campo); });
    if (gravado) {
        carrega();
        return;
    }
    if (campo == QLatin1String("CodCelulaFilha"))
        m_filha->setFocus();
    else if (campo == QLatin1String("CodLiderNaMultiplicacao"))
        m_lider->setFocus();
    else if (campo == QLatin1String("NumMembrosNaMultiplicacao"))
        m_membros->setFocus();
    else if (campo == QLatin1String("NumMembrosNaNovaCelula"))
        m_membrosNova->setFocus();
    else
        m_data->setFocus();
}

void TfraHistoricoCelula::exclui()
{
    // The row to delete is the grid's current one, and m_editando plays no part, since "Exclui" is
    // open only while browsing. The test covers a grid with no current row, where currentRow gives
    // -1.
    const int linha = m_grade->currentRow();
    if (linha < 0 || linha >= m_lista.size())
        return;
    bool excluido = false;
    AcaoSegura::Roda(m_sessao.Mensagens(), [&] { excluido = m_historico.Exclui(m_lista.at(linha)); });
    // The rows are read again only after a deletion; otherwise the grid and its selection stay as
    // they were.
    if (excluido)
        carrega();
}

void TfraHistoricoCelula::habilita()
{
    // The permission is asked for this very cell, and without a cell it is not asked at all.
    // Disabling the whole widget outweighs the calls below, because Qt keeps the children of a
    // disabled parent disabled.
    const bool pode = m_celula > 0 && m_sessao.Permissoes().PossuiPermissaoHierarquica(kPermissao, m_celula);
    const bool navegando = m_editando == -2;
    setEnabled(pode);
    m_novo->setEnabled(navegando);
    m_altera->setEnabled(navegando && !m_lista.isEmpty());
    m_exclui->setEnabled(navegando && !m_lista.isEmpty());
    m_salva->setEnabled(!navegando);
    m_cancela->setEnabled(!navegando);
    // The grid is closed during editing so that the selected row stays the one m_editando points
    // to.
    m_grade->setEnabled(navegando);
    for (QWidget *w : {static_cast<QWidget *>(m_data), static_cast<QWidget *>(m_filha), static_cast<QWidget *>(m_lider),
                       static_cast<QWidget *>(m_membros), static_cast<QWidget *>(m_membrosNova)})
        w->setEnabled(!navegando);
}
