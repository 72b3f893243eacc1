/*
 * Draws the bands as title buttons, three of them with a chooser below, and keeps them in step
 * with BandasMusicas. A click on a title goes to Expande or Recolhe; the change comes back through
 * the SetAoMudar callback to mostraBanda, which sets the arrow, the body and the list. A choice in
 * a list goes through escolheu to the same object.
 */
#include "music/framVisualizarMusicas.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Where an entry keeps the record's name (the list may show more).
constexpr int kPapelNome = Qt::UserRole + 1;
} // namespace

TfraVisualizarMusicas::TfraVisualizarMusicas(BandasMusicas &bandas, QWidget *parent)
    : QGroupBox(QStringLiteral(" Visualizar "), parent), m_bandas(bandas)
{
    setObjectName(QStringLiteral("grpbxVisualizar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    // This band has no chooser and so no body: its place in m_corpos stays null. The calls run in
    // screen order, as each appends to the layout.
    criaBanda(BandasMusicas::TodasAsMusicas, nullptr);
    m_temas = criaBanda(BandasMusicas::MusicasDoTema, "dblcMusicasDoTema");
    m_eventos = criaBanda(BandasMusicas::MusicasDoEvento, "dblcMusicasDoEvento");
    m_musicas = criaBanda(BandasMusicas::AdicionaUmaMusica, "dblcUmaMusica");
    // Set last, since mostraBanda needs the titles, bodies and choosers already in place.
    m_bandas.SetAoMudar([this](BandasMusicas::Banda banda, bool aberta) { mostraBanda(banda, aberta); });
}

QComboBox *TfraVisualizarMusicas::criaBanda(BandasMusicas::Banda banda, const char *nomeDoEscolhedor)
{
    auto *titulo = new QToolButton(this);
    titulo->setObjectName(QStringLiteral("JvScrollMaxBand%1").arg(int(banda)));
    titulo->setText(BandasMusicas::Legenda(banda));
    titulo->setCheckable(true);
    titulo->setArrowType(Qt::RightArrow);
    titulo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    titulo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    titulo->setAutoRaise(true);
    layout()->addWidget(titulo);
    m_titulos[size_t(banda)] = titulo;
    connect(titulo, &QToolButton::toggled, this, [this, banda](bool aberta) {
        if (aberta)
            m_bandas.Expande(banda);
        else
            m_bandas.Recolhe(banda);
    });
    if (!nomeDoEscolhedor)
        return nullptr;
    auto *corpo = new QWidget(this);
    auto *corpoLayout = new QVBoxLayout(corpo);
    corpoLayout->setContentsMargins(16, 0, 0, 4);
    auto *escolhedor = new QComboBox(corpo);
    escolhedor->setObjectName(QString::fromLatin1(nomeDoEscolhedor));
    escolhedor->setAccessibleName(BandasMusicas::Legenda(banda));  // the band's title above it names it
    escolhedor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    escolhedor->setMinimumContentsLength(12);
    escolhedor->installEventFilter(this);
    corpoLayout->addWidget(escolhedor);
    corpo->setVisible(false);
    layout()->addWidget(corpo);
    m_corpos[size_t(banda)] = corpo;
    // activated comes from the user's picks alone, so refilling the list does not count as a
    // choice.
    connect(escolhedor, &QComboBox::activated, this, [this, escolhedor](int indice) { escolheu(escolhedor, indice); });
    return escolhedor;
}

void TfraVisualizarMusicas::mostraBanda(BandasMusicas::Banda banda, bool aberta)
{
    QToolButton *titulo = m_titulos.at(size_t(banda));
    {
        // Without the blocker setChecked would fire toggled and call Expande or Recolhe again from
        // inside the notification of the change.
        const QSignalBlocker bloqueio(titulo);
        titulo->setChecked(aberta);
    }
    titulo->setArrowType(aberta ? Qt::DownArrow : Qt::RightArrow);
    QWidget *corpo = m_corpos.at(size_t(banda));
    if (!corpo)
        return;
    corpo->setVisible(aberta);
    if (aberta)
        releLista(corpo->findChild<QComboBox *>());
}

void TfraVisualizarMusicas::releLista(QComboBox *escolhedor)
{
    // The text is kept to find the choice again after the refill, since its index may move when
    // entries are added.
    const QString atual = escolhedor->currentText();
    const QSignalBlocker bloqueio(escolhedor);
    escolhedor->clear();
    if (escolhedor == m_temas) {
        escolhedor->addItems(m_bandas.Temas());
    } else {
        // Events and songs carry the code in the default data role and the plain name in
        // kPapelNome; themes are known by their text alone.
        for (const BandasMusicas::Opcao &o : escolhedor == m_eventos ? m_bandas.Eventos() : m_bandas.Musicas()) {
            escolhedor->addItem(o.legenda, o.codigo);
            escolhedor->setItemData(escolhedor->count() - 1, o.nome, kPapelNome);
        }
    }
    // A combo selects its first entry when filled. This restores the former one or, when it is
    // gone or nothing was chosen, findText gives -1 and the chooser shows none.
    escolhedor->setCurrentIndex(escolhedor->findText(atual));
}

void TfraVisualizarMusicas::escolheu(QComboBox *escolhedor, int indice)
{
    escolhedor->setToolTip(escolhedor->currentText());
    if (indice < 0)
        return;
    if (escolhedor == m_temas)
        m_bandas.EscolheTema(escolhedor->itemText(indice));
    else if (escolhedor == m_eventos)
        m_bandas.EscolheEvento(escolhedor->itemData(indice).toInt(), escolhedor->itemData(indice, kPapelNome).toString());
    else
        m_bandas.EscolheMusica(escolhedor->itemData(indice).toInt());
}

// A chooser reads its list again just before it opens: themes, events and
// songs saved meanwhile are offered too.
bool TfraVisualizarMusicas::eventFilter(QObject *watched, QEvent *event)
{
    auto *escolhedor = qobject_cast<QComboBox *>(watched);
    if (escolhedor && event->type() == QEvent::MouseButtonPress)
        releLista(escolhedor);
    // The base lets the press continue to the combo, which then opens with the list just read.
    return QGroupBox::eventFilter(watched, event);
}
