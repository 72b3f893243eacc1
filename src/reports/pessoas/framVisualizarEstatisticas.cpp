/*
 * Shows the check boxes that choose which statistics to print and turns their state into a
 * TdmRelatsPessoas::Escolhas. The church and the congregations each have a chief box and a group
 * of section boxes made by secoes from one shared table. Escolhas reads the boxes at the moment it
 * is called, so the widgets themselves are the only state.
 */
#include "reports/pessoas/framVisualizarEstatisticas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// sufixo completes the object name and is read as Latin-1, so it must stay plain ASCII; rotulo is
// the caption and is read as UTF-8 for its accents.
struct Caixa
{
    const char *sufixo;
    const char *rotulo;
};

// In the order of the sections.
const Caixa kCaixas[TdmRelatsPessoas::NumSecoes] = {
    {"TotGerais", "Totais gerais"}, {"Vinculos", "Vínculos"},      {"Faixas", "Faixas etárias"},
    {"EstCivis", "Estados civis"},  {"GrausInst", "Graus de instruções"}, {"Doadores", "Doadores"},
    {"Paises", "Países"},           {"UFs", "UFs"},                 {"Cidades", "Cidades"},
    {"Bairros", "Bairros"},         {"Logradouros", "Logradouros"}};

QCheckBox *caixa(QWidget *pai, const QString &nome, const QString &rotulo)
{
    auto *c = new QCheckBox(rotulo, pai);
    c->setObjectName(nome);
    c->setChecked(true);
    return c;
}

} // namespace

TfraVisualizarEstatisticas::TfraVisualizarEstatisticas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraVisualizarEstatisticas"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_totaisGerais = caixa(this, QStringLiteral("chkEstatTotGerais"), QStringLiteral("Totais gerais"));
    m_igreja = caixa(this, QStringLiteral("chkEstatIgreja"), QStringLiteral("Igreja"));
    m_congregacoes = caixa(this, QStringLiteral("chkEstatCong"), QStringLiteral("Congregações"));
    // Each box as wide as its caption, so that a click beside it does not pass for one on it.
    layout->addWidget(m_totaisGerais, 0, Qt::AlignLeft);
    layout->addWidget(m_igreja, 0, Qt::AlignLeft);
    // The chief box must already exist here, because secoes connects to its signal.
    layout->addWidget(secoes(QStringLiteral("grpbxEstatIgreja"), QStringLiteral("chkEstatIgreja"), m_daIgreja, m_igreja));
    layout->addWidget(m_congregacoes, 0, Qt::AlignLeft);
    layout->addWidget(secoes(QStringLiteral("grpbxEstatCong"), QStringLiteral("chkEstatCong"), m_dasCongregacoes, m_congregacoes));
}

QGroupBox *TfraVisualizarEstatisticas::secoes(const QString &nome, const QString &prefixo, Caixas &caixas, QCheckBox *chefe)
{
    auto *grupo = new QGroupBox(this);
    grupo->setObjectName(nome);
    auto *grade = new QGridLayout(grupo);
    for (int i = 0; i < TdmRelatsPessoas::NumSecoes; ++i) {
        caixas[i] = caixa(grupo, prefixo + QString::fromLatin1(kCaixas[i].sufixo), QString::fromUtf8(kCaixas[i].rotulo));
        // Four boxes to a row: section 5 lands in row 1, column 1, and the eleven fill two rows
        // and three places of the third.
        grade->addWidget(caixas[i], i / 4, i % 4);
    }
    // The lambda copies the array of pointers, so the connection has to come after the loop that
    // fills it; made earlier, it would hold null pointers.
    connect(chefe, &QCheckBox::toggled, this, [caixas](bool marcada) {
        if (!marcada)
            for (QCheckBox *c : caixas)
                c->setChecked(false);
    });
    return grupo;
}

TdmRelatsPessoas::Secoes TfraVisualizarEstatisticas::marcadas(const Caixas &caixas)
{
    TdmRelatsPessoas::Secoes s{};
    // Box i stands for section i, so the order of kCaixas decides which section a tick selects.
    for (int i = 0; i < TdmRelatsPessoas::NumSecoes; ++i)
        s[i] = caixas[i]->isChecked();
    return s;
}

TdmRelatsPessoas::Escolhas TfraVisualizarEstatisticas::Escolhas() const
{
    TdmRelatsPessoas::Escolhas e;
    e.totaisGerais = m_totaisGerais->isChecked();
    e.igreja = m_igreja->isChecked();
    // The sections are read whatever the chief box says, since unticking it clears them but does
    // not disable them.
    e.daIgreja = marcadas(m_daIgreja);
    e.congregacoes = m_congregacoes->isChecked();
    e.dasCongregacoes = marcadas(m_dasCongregacoes);
    return e;
}
