/*
 * Builds usage lines from a kind of use, chosen by radio button, and up to four details, chosen in
 * combo boxes filled from database tables. A choice runs montaLinha(), which writes the text anew
 * into the line box of the base class. The list of lines belongs to that base class, and the
 * overridden methods here connect it to these controls: mostraLinha() splits a stored line into
 * text and description, and linhaParaGravar() joins them again.
 */
#include "music/formIncluiUso.h"

#include "core/db/JetConnection.h"
#include "core/frames/formIncluiTabelaBasica.h"
#include "core/security/TSessao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One detail with the label of its combo, the table that fills it and the title used when that
// table is edited.
struct Consulta
{
    TLinhaDeUso::Detalhe detalhe;
    const char *rotulo;
    const char *tabela;
    const char *titulo;
};

// The order here is the order of the rows on screen. leLookup() finds its table in this list, so a
// detail passed to it must have an entry.
const Consulta kLookups[] = {
    {TLinhaDeUso::Formacao, "Formação", "TiposOrquestracao", "Formação"},
    {TLinhaDeUso::Vozes, "Vozes", "Naipes", "Vozes"},
    {TLinhaDeUso::Acompanhamento, "Acompanhamento", "TiposAcompanhamento", "Acompanhamento"},
    {TLinhaDeUso::TipoCoro, "Tipo de coro", "TiposCoro", "Tipo de Coro"},
};

} // namespace

TfrmIncluiUso::TfrmIncluiUso(TSessao &sessao, const QStringList &linhas,
                             std::function<void(const QStringList &)> aoGravar, QWidget *parent)
    : TfrmListaDeLinhas(sessao.Mensagens(),
                        {{},
                         TListaDeLinhas::CaixaAposExcluir::PrimeiraLinha,
                         {},
                         std::move(aoGravar)},
                        QStringLiteral("Usos"), QStringLiteral("Uso"), parent),
      m_sessao(sessao)
{
    setObjectName(QStringLiteral("frmIncluiUso"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Cadastro de Uso"));
    auto *grupo = new QGroupBox(QStringLiteral(" Uso "), this);
    auto *radios = new QHBoxLayout(grupo);
    m_tipos = new QButtonGroup(this);
    const QStringList tipos = TLinhaDeUso::Tipos();
    for (int i = 0; i < tipos.size(); ++i) {
        auto *r = new QRadioButton(tipos.at(i), grupo);
        // The button's id is its position in Tipos(), the number that TLinhaDeUso takes as the
        // kind.
        m_tipos->addButton(r, i);
        radios->addWidget(r);
    }
    AreaDeEscolha()->addWidget(grupo);
    auto *grade = new QGridLayout;
    int linha = 0;
    for (const Consulta &l : kLookups) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(l.tabela));
        m_lookups.insert(l.detalhe, combo);
        auto *botao = new QPushButton(QStringLiteral("..."), this);
        auto *rotulo = new QLabel(QString::fromUtf8(l.rotulo), this);
        rotulo->setBuddy(combo);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(combo, linha, 1);
        grade->addWidget(botao, linha, 2);
        ++linha;
        // Needs the combo to be in m_lookups already, where leLookup() looks it up.
        leLookup(l.detalhe);
        // activated comes from a choice by the user, so refilling or resetting a combo in code
        // does not rebuild the line.
        connect(combo, &QComboBox::activated, this, [this] { montaLinha(); });
        // Opens the editor of the table behind this combo, then reads the table again so that
        // names added or changed there appear.
        connect(botao, &QPushButton::clicked, this, [this, l] {
            TfrmIncluiTabelaBasica editor(m_sessao.Conexao(), m_sessao.Mensagens(),
                                          [this](const QString &t) { return m_sessao.RetornaValorChave(t); }, this);
            editor.SetNomeTabela(QString::fromLatin1(l.tabela));
            editor.SetNomeCampo(QStringLiteral("Nome"));
            editor.SetTituloColuna(QString::fromUtf8(l.titulo));
            editor.SetPossuiCampoCodigo(false);
            editor.setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Cadastro de ")
                                  + QString::fromUtf8(l.titulo));
            editor.exec();
            leLookup(l.detalhe);
        });
    }
    m_descricao = new QLineEdit(this);
    m_descricao->setObjectName(QStringLiteral("edtDescricao"));
    auto *descricao = new QLabel(QStringLiteral("Descrição complementar"), this);
    descricao->setBuddy(m_descricao);
    grade->addWidget(descricao, linha, 0);
    grade->addWidget(m_descricao, linha, 1, 1, 2);
    AreaDeEscolha()->addLayout(grade);
    connect(m_tipos, &QButtonGroup::idClicked, this, [this] { tipoEscolhido(); });
    // The lines are loaded after m_descricao exists, since mostraLinha() writes to it.
    Carrega(linhas);
    habilita(false);
}

void TfrmIncluiUso::leLookup(TLinhaDeUso::Detalhe d)
{
    QComboBox *combo = m_lookups.value(d);
    const QString tabela = QString::fromLatin1(std::find_if(std::begin(kLookups), std::end(kLookups), [d](const Consulta &l) {
                                                   return l.detalhe == d;
                                               })->tabela);
    const JetRecordset rs = m_sessao.Conexao().Query(QStringLiteral("SELECT Nome FROM %1 ORDER BY Nome").arg(tabela));
    combo->clear();
    // The blank first entry stands for a detail left out; tipoEscolhido() returns to it by index
    // 0.
    combo->addItem(QString());
    for (const QVector<QVariant> &r : rs.rows())
        combo->addItem(r.at(0).toString());
}

// While editing, a combo is enabled only if the checked kind takes its detail. The description
// does not depend on the kind.
void TfrmIncluiUso::habilita(bool editando)
{
    for (QAbstractButton *b : m_tipos->buttons())
        b->setEnabled(editando);
    const QVector<TLinhaDeUso::Detalhe> doTipo = TLinhaDeUso::DetalhesDoTipo(m_tipos->checkedId());
    for (auto it = m_lookups.cbegin(); it != m_lookups.cend(); ++it)
        it.value()->setEnabled(editando && doTipo.contains(it.key()));
    m_descricao->setReadOnly(!editando);
}

// A new kind starts from blank details. They must be reset before montaLinha(), which reads all
// the combos, the disabled ones included, and would otherwise pass on values chosen for the
// previous kind.
void TfrmIncluiUso::tipoEscolhido()
{
    m_descricao->clear();
    for (QComboBox *combo : m_lookups)
        combo->setCurrentIndex(0);
    habilita(true);
    montaLinha();
}

void TfrmIncluiUso::montaLinha()
{
    // With no kind checked there is nothing to build from, and the text in the line box stays.
    if (m_tipos->checkedId() < 0)
        return;
    QMap<TLinhaDeUso::Detalhe, QString> valores;
    for (auto it = m_lookups.cbegin(); it != m_lookups.cend(); ++it)
        valores.insert(it.key(), it.value()->currentText());
    edtLinha()->setText(TLinhaDeUso::Monta(m_tipos->checkedId(), valores));
}

void TfrmIncluiUso::aoEditar(bool incluindo)
{
    if (incluindo) {
        // Checking a button in code does not emit idClicked, so tipoEscolhido() is called
        // directly. A new line thus starts with the first kind and blank details.
        m_tipos->button(0)->setChecked(true);
        tipoEscolhido();
    } else {
        // An existing line keeps its text until the user picks a kind or a detail.
        habilita(true);
    }
    m_tipos->checkedButton() ? m_tipos->checkedButton()->setFocus() : m_tipos->button(0)->setFocus();
}

void TfrmIncluiUso::aoLer() { habilita(false); }

void TfrmIncluiUso::mostraLinha(const QString &linha)
{
    const auto [texto, descricao] = TLinhaDeUso::Separa(linha);
    edtLinha()->setText(texto);
    m_descricao->setText(descricao);
}

// The counterpart of mostraLinha(): the description is kept apart on screen and joined to the text
// for storage.
QString TfrmIncluiUso::linhaParaGravar() const { return TLinhaDeUso::Entrada(edtLinha()->text(), m_descricao->text()); }
