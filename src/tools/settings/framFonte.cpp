/*
 * Group box that edits one FontSetting. Carrega puts the stored values into the controls and Fonte
 * builds a new FontSetting from what they show, so loading and then reading without an edit is
 * meant to give the same font back. Values the lists lack are kept too: a colour as an extra
 * entry, a size as free text backed by the last one loaded.
 */
#include "tools/settings/framFonte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>

namespace {

struct Cor
{
    const char *nome;
    int valor; // 0x00BBGGRR, or a system colour with the high bit set
};

// The colours of the list, plain ones first.
constexpr Cor Cores[] = {
    {"Preto", 0x000000},           {"Marrom", 0x000080},       {"Verde", 0x008000},
    {"Oliva", 0x008080},           {"Azul-marinho", 0x800000}, {"Roxo", 0x800080},
    {"Verde-azulado", 0x808000},   {"Cinza", 0x808080},        {"Prata", 0xC0C0C0},
    {"Vermelho", 0x0000FF},        {"Verde-limão", 0x00FF00},  {"Amarelo", 0x00FFFF},
    {"Azul", 0xFF0000},            {"Fúcsia", 0xFF00FF},       {"Água", 0xFFFF00},
    {"Branco", 0xFFFFFF},
    {"Texto das janelas", int(0x80000008)}, {"Fundo das janelas", int(0x80000005)},
    {"Face dos botões", int(0x8000000F)},   {"Texto dos botões", int(0x80000012)},
    {"Seleção", int(0x8000000D)},           {"Texto da seleção", int(0x8000000E)},
    {"Texto desabilitado", int(0x80000011)},
};

// Suggestions only: the box is editable, so a size such as 13 can be loaded or typed as well.
constexpr int Tamanhos[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

} // namespace

TfraFonte::TfraFonte(const QString &titulo, QWidget *parent)
    : QGroupBox(titulo, parent), m_nome(new QFontComboBox(this)), m_cor(new QComboBox(this)),
      m_tamanho(new QComboBox(this)), m_negrito(new QCheckBox(QStringLiteral("Negrito"), this)),
      m_italico(new QCheckBox(QStringLiteral("Italico"), this)),
      m_sublinhado(new QCheckBox(QStringLiteral("Sublinhado"), this))
{
    for (const Cor &cor : Cores)
        m_cor->addItem(QString::fromUtf8(cor.nome), cor.valor);
    m_tamanho->setEditable(true);
    for (const int tamanho : Tamanhos)
        m_tamanho->addItem(QString::number(tamanho));
    auto *estilos = new QHBoxLayout;
    estilos->addWidget(m_negrito);
    estilos->addWidget(m_italico);
    estilos->addWidget(m_sublinhado);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Nome"), m_nome);
    layout->addRow(QStringLiteral("Côr"), m_cor);
    layout->addRow(QStringLiteral("Tamanho"), m_tamanho);
    layout->addRow(estilos);
}

void TfraFonte::Carrega(const FontSetting &fonte)
{
    m_nome->setCurrentFont(QFont(fonte.Nome));
    // The name is written again as plain text because Fonte reads the text: a font not installed
    // on this computer would otherwise be replaced by the one the box picked.
    m_nome->setEditText(fonte.Nome);
    escolheCor(fonte.Cor);
    m_tamanhoCarregado = fonte.Tamanho;
    m_tamanho->setEditText(QString::number(fonte.Tamanho));
    m_negrito->setChecked(fonte.Negrito);
    m_italico->setChecked(fonte.Italico);
    m_sublinhado->setChecked(fonte.Sublinhado);
}

// A colour stored that the list lacks is added, so that saving keeps it.
void TfraFonte::escolheCor(int cor)
{
    int at = m_cor->findData(cor);
    if (at < 0) {
        // Eight digits through uint, so that system colours, negative as int, print plainly:
        // 0x123456 becomes "Personalizada (0x00123456)". Loading the same colour again finds this
        // entry and adds no second one.
        const QString hex = QStringLiteral("%1").arg(uint(cor), 8, 16, QLatin1Char('0')).toUpper();
        m_cor->addItem(QStringLiteral("Personalizada (0x%1)").arg(hex), cor);
        at = m_cor->count() - 1;
    }
    m_cor->setCurrentIndex(at);
}

FontSetting TfraFonte::Fonte() const
{
    FontSetting fonte;
    fonte.Nome = m_nome->currentText();
    fonte.Cor = m_cor->currentData().toInt();
    bool ok = false;
    const int tamanho = m_tamanho->currentText().trimmed().toInt(&ok);
    // Zero and negative sizes fall back as well: with 12 loaded, "0", "abc" and "10.5" all give
    // 12. Before the first Carrega the fallback is 10.
    fonte.Tamanho = ok && tamanho > 0 ? tamanho : m_tamanhoCarregado;
    fonte.Negrito = m_negrito->isChecked();
    fonte.Italico = m_italico->isChecked();
    fonte.Sublinhado = m_sublinhado->isChecked();
    return fonte;
}
