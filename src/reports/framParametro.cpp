/*
 * Builds one filter row in which the box governs the list: a toggle, from the user or from
 * SetFiltra, either enables the list, reads its rows through Abre and may drop it down, or clears
 * the choice. Rows travel from the reader given to SetLeitura into m_linhas, and mostraLinhas
 * copies those the restriction accepts into the combo. m_visiveis ties combo positions back to
 * m_linhas, so the two must be rebuilt together. SetLeitura has to come before the first Abre for
 * the list to have rows.
 */
#include "reports/framParametro.h"

#include "reports/ParametrosDosRelatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// A list that reads its rows again just before it drops down.
class ListaQueRele : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> antesDeAbrir;

    void showPopup() override
    {
        // The reading runs before the base call so that the popup is laid out with the fresh rows.
        if (antesDeAbrir)
            antesDeAbrir();
        QComboBox::showPopup();
    }
};

} // namespace

TfraParametro::TfraParametro(const QString &nome, const QString &rotulo, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(nome);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    m_rotulo = new QLabel(rotulo, this);
    m_rotulo->setObjectName(QStringLiteral("Label1"));
    m_rotulo->setMinimumWidth(190);
    m_chkFiltro = new QCheckBox(QStringLiteral("Filtra"), this);
    m_chkFiltro->setObjectName(QStringLiteral("chkFiltro"));
    m_rotulo->setBuddy(m_chkFiltro);
    auto *lista = new ListaQueRele(this);
    lista->antesDeAbrir = [this] { Abre(); };
    m_lista = lista;
    m_lista->setObjectName(QStringLiteral("dblcParametro"));
    m_lista->setAccessibleName(rotulo.trimmed() + QStringLiteral(" (escolha)"));
    m_lista->setEnabled(false);
    m_lista->setMinimumWidth(320);
    layout->addWidget(m_rotulo);
    layout->addWidget(m_chkFiltro);
    layout->addWidget(m_lista, 1);
    connect(m_chkFiltro, &QCheckBox::toggled, this, &TfraParametro::chkFiltroClick);
    // activated comes only from a pick by the user, so SetChave and the refills do not emit
    // fechouLista.
    connect(m_lista, &QComboBox::activated, this, &TfraParametro::fechouLista);
}

QString TfraParametro::Rotulo() const
{
    return m_rotulo->text();
}

void TfraParametro::SetRotulo(const QString &rotulo)
{
    m_rotulo->setText(rotulo);
    m_lista->setAccessibleName(rotulo.trimmed() + QStringLiteral(" (escolha)"));
}

void TfraParametro::SetLeitura(std::function<QVector<Linha>()> leitura, const QString &chave,
                               std::function<QString(const Linha &)> texto)
{
    m_leitura = std::move(leitura);
    m_chave = chave;
    m_texto = texto ? std::move(texto) : [chave](const Linha &l) { return l.value(chave).toString(); };
}

void TfraParametro::Abre()
{
    if (m_leitura)
        m_linhas = m_leitura();
    mostraLinhas();
}

void TfraParametro::Reaplica()
{
    mostraLinhas();
}

void TfraParametro::mostraLinhas()
{
    // The key is saved before clear() loses it, then looked up among the new rows; findData gives
    // -1 when the row is gone or refused, which leaves nothing chosen.
    const QVariant escolhida = Chave();
    // Listeners of the combo would otherwise see the choice vanish and return on each refill.
    const QSignalBlocker bloqueio(m_lista);
    m_lista->clear();
    m_visiveis.clear();
    for (int i = 0; i < m_linhas.size(); ++i) {
        if (m_restricao && !m_restricao(m_linhas.at(i)))
            continue;
        m_visiveis.append(i);
        m_lista->addItem(m_texto(m_linhas.at(i)), m_linhas.at(i).value(m_chave));
    }
    m_lista->setCurrentIndex(escolhida.isNull() ? -1 : m_lista->findData(escolhida));
}

int TfraParametro::Linhas() const
{
    return m_visiveis.size();
}

bool TfraParametro::Filtra() const
{
    return m_chkFiltro->isChecked();
}

void TfraParametro::SetFiltra(bool filtra)
{
    m_chkFiltro->setChecked(filtra);
}

QVariant TfraParametro::Chave() const
{
    return m_lista->currentIndex() < 0 ? QVariant() : m_lista->currentData();
}

void TfraParametro::SetChave(const QVariant &chave)
{
    // A key that is not among the rows shown clears the choice, so the rows must be read first.
    m_lista->setCurrentIndex(m_lista->findData(chave));
}

void TfraParametro::LimpaChave()
{
    m_lista->setCurrentIndex(-1);
}

const TfraParametro::Linha *TfraParametro::linhaEscolhida() const
{
    const int i = m_lista->currentIndex();
    // With rows 1 and 3 accepted out of four, m_visiveis is {1, 3} and list position 1 leads to
    // row 3. The pointer holds only until m_linhas is read again.
    return i < 0 || i >= m_visiveis.size() ? nullptr : &m_linhas.at(m_visiveis.at(i));
}

QVariant TfraParametro::Campo(const QString &coluna) const
{
    const Linha *l = linhaEscolhida();
    return l ? l->value(coluna) : QVariant();
}

QString TfraParametro::TextoMostrado() const
{
    return m_lista->currentText();
}

int TfraParametro::CodigoEscolhido() const
{
    return Filtra() && TemChave() ? Chave().toInt() : ParametrosDosRelatorios::kNenhum;
}

void TfraParametro::AdicionaAoLado(QWidget *widget)
{
    // The list gives up some of its width to what stands beside it.
    m_lista->setMinimumWidth(160);
    widget->setParent(this);
    layout()->addWidget(widget);
}

void TfraParametro::AbreLista()
{
    if (m_lista->isVisible())
        m_lista->showPopup();
}

void TfraParametro::chkFiltroClick(bool filtra)
{
    // Enabling comes first because a disabled widget takes no focus.
    m_lista->setEnabled(filtra);
    if (filtra) {
        Abre();
        m_lista->setFocus();
        if (!m_carregando)
            AbreLista();
    } else {
        LimpaChave();
    }
    emit clicouFiltro(filtra);
}
