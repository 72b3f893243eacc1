#include "tools/maintenance/Form4.h"

#include "core/helpers/HourglassCursor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm4::TForm4(EscolhaDaInstalacao::Contexto contexto, QWidget *parent)
    : QDialog(parent), m_escolha(std::move(contexto)), m_itens(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("QUORVELLE 3.0 - Instalação"));
    auto *grupo = new QGroupBox(QStringLiteral(" Tipo de instalação "));
    grupo->setObjectName(QStringLiteral("rdgrpTipoInstalacao"));
    auto *itens = new QVBoxLayout(grupo);
    const QStringList textos = {
        QStringLiteral("&Esta é a 1ª instalação e quero utilizar o QUORVELLE apenas neste computador"),
        QStringLiteral("Esta é a 1ª instalação e quero configurar o QUORVELLE para utilizá-lo em &rede"),
        QStringLiteral("&O QUORVELLE já foi instalado nesta máquina e acaba de ser atualizado")};
    for (int i = 0; i < textos.size(); ++i) {
        auto *item = new QRadioButton(textos.at(i));
        m_itens->addButton(item, i + 1);
        itens->addWidget(item);
    }
    auto *continuar = new QPushButton(QStringLiteral("&Continua"));
    continuar->setDefault(true);
    connect(continuar, &QPushButton::clicked, this, &TForm4::continua);
    auto *ajudar = new QPushButton(QStringLiteral("A&juda"));
    ajudar->setAutoDefault(false);
    connect(ajudar, &QPushButton::clicked, this, &TForm4::ajuda);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(continuar);
    botoes->addWidget(ajudar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addLayout(botoes);
}

int TForm4::ItemEscolhido() const
{
    return qMax(0, m_itens->checkedId());
}

void TForm4::continua()
{
    if (m_escolha.Continua(ItemEscolhido()))
        accept();
}

void TForm4::ajuda()
{
    HourglassCursor hourglass;
    m_escolha.Ajuda();
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ajuda();
        return;
    }
    QDialog::keyPressEvent(event);
}
