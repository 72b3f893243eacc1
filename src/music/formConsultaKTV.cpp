/*
 * Shows one of three fixed queries in a read-only grid. The Tabela value picks a Descricao, which
 * supplies the title, the SQL, the captions and the order of each column. The constructor opens
 * the query by the first column, and a click on a header goes through OrdenaPelaColuna to abre,
 * which runs the query again with another ORDER BY.
 */
#include "music/formConsultaKTV.h"

#include "core/db/JetDataset.h"
#include "core/db/JetDatasetModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

const TfrmConsultaKTV::Descricao &TfrmConsultaKTV::descricao(Tabela tabela)
{
    // Indexed by Tabela, so the entries must stay in the order of the enum. Being static, they
    // outlive each window that keeps a reference to one.
    static const Descricao kTabelas[] = {
        {"Comparativo KTV/Cantor Cristão", "SELECT NumKTV, TituloKTV, NumCC, TituloCC FROM ComparaKTVXCC", "",
         {{"NumKTV", "N° KTV", "NumKTV"}, {"TituloKTV", "Título KTV", "TituloKTV"}, {"NumCC", "N° CC", "NumCC"},
          {"TituloCC", "Título CC", "TituloCC"}}},
        {"Numeração Comparativa entre o KTV Congregacional e o Facilitado",
         "SELECT NumKTV, TituloKTV, NumFAC FROM ComparaCongXFAC", "Clique no título das colunas para ordenar pela mesma",
         {{"NumKTV", "N° KTV", "NumKTV"}, {"TituloKTV", "Título KTV", "TituloKTV"}, {"NumFAC", "N° FAC", "NumFAC"}}},
        {"QUORVELLE 3.0 - Autores do KTV",
         "SELECT Nome, IIf(IsNull(Seculo), PeriodoVida, Seculo) AS Periodo FROM Autores", "",
         {{"Nome", "Nome", "Nome"}, {"Periodo", "Período de Vida", "PeriodoVida"}}},
    };
    return kTabelas[int(tabela)];
}

TfrmConsultaKTV::TfrmConsultaKTV(JetConnection &db, Tabela tabela, QWidget *parent)
    : QDialog(parent), m_descricao(descricao(tabela)), m_dataset(new JetDataset(db, this)),
      m_modelo(new JetDatasetModel(m_dataset, this)), m_grade(new QTableView(this))
{
    setWindowTitle(QString::fromUtf8(m_descricao.titulo));
    resize(640, 480);
    for (const Coluna &c : m_descricao.colunas)
        m_modelo->setCaption(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    m_grade->setModel(m_modelo);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setToolTip(QString::fromUtf8(m_descricao.dica));
    m_grade->horizontalHeader()->setSectionsClickable(true);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmConsultaKTV::OrdenaPelaColuna);
    (new QVBoxLayout(this))->addWidget(m_grade);
    // Needs at least one column in the description; the authors, for example, open by Nome.
    abre(QString::fromLatin1(m_descricao.colunas.first().ordem));
}

TfrmConsultaKTV::~TfrmConsultaKTV() = default;

void TfrmConsultaKTV::OrdenaPelaColuna(int coluna)
{
    // The clicked index is used in colunas, so its entries must follow the order of the SELECT
    // list. Column 1 of the authors shows the computed Periodo but orders by PeriodoVida.
    if (coluna >= 0 && coluna < m_descricao.colunas.size())
        abre(QString::fromLatin1(m_descricao.colunas.at(coluna).ordem));
}

void TfrmConsultaKTV::abre(const QString &ordem)
{
    // The order is one of the table's own fields, never outside text.
    m_dataset->Open(QString::fromUtf8(m_descricao.sql) + QStringLiteral(" ORDER BY ") + ordem);
}
