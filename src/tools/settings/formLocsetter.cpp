/*
 * Builds the window that edits the settings of one station and ties its widgets to keys of the
 * local settings file. The constructor creates the pages, whose fields are registered in m_campos,
 * then loads them together and applies the architecture rules to what was loaded. Clicks on the
 * configuration and station buttons run those rules again through aplica. On OK, dados copies the
 * fields into a plain structure for m_dm to check; a failure leads to its page and field,
 * otherwise the fields are written in one batch. A field must be registered before the load, or it
 * is neither filled nor saved.
 */
#include "tools/settings/formLocsetter.h"

#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"
#include "tools/settings/RegrasDeArquitetura.h"
#include "tools/settings/framFonte.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An ordinary function, not the u8 literal prefix. Labels with accents must pass through it: "ç"
// is two bytes in UTF-8, which QLatin1String would show as two characters.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The cast is unchecked, so the widget must already have a QVBoxLayout. It is needed because
// QLayout itself offers no addStretch or addLayout.
QVBoxLayout *layoutDe(QWidget *widget)
{
    return static_cast<QVBoxLayout *>(widget->layout());
}

// Giving the group to the QVBoxLayout installs it as the group's layout, which opcao relies on.
// The group itself is not placed in any layout of pai; the caller has to add it.
QGroupBox *grupo(const QString &titulo, QWidget *pai)
{
    auto *g = new QGroupBox(titulo, pai);
    new QVBoxLayout(g);
    return g;
}

// Qt makes radio buttons with the same parent exclude one another, so each group box forms one
// choice without a QButtonGroup.
QRadioButton *opcao(QGroupBox *g, const QString &texto, const char *nome)
{
    auto *b = new QRadioButton(texto, g);
    b->setObjectName(QLatin1String(nome));
    g->layout()->addWidget(b);
    return b;
}

// A path field shows its whole text as its hint.
void mostraDica(QLineEdit *campo)
{
    // The field is also the context object, so the connection ends with it. textChanged fires for
    // setText as well as for typing, which keeps the hint right after a dialog choice too.
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo](const QString &t) { campo->setToolTip(t); });
}

// A font of the tools, loaded and saved with its section.
void fonte(CamposDoArquivo &campos, TfraFonte *frame, const FontKeys &keys)
{
    // Both handlers keep a reference to keys and the bare frame pointer, so these must outlive
    // their use by campos. The downcasts hold only for a LocalSettings; m_local is the one file
    // this window passes to Carrega and Grava.
    campos.Outro([frame, &keys](const SettingsFile &f) { frame->Carrega(static_cast<const LocalSettings &>(f).ReadFont(keys)); },
                 [frame, &keys](SettingsFile &f) { static_cast<LocalSettings &>(f).WriteFont(keys, frame->Fonte()); });
}

} // namespace

QString TfrmLocsetter::VerificaArquivo(const ProgramFolder &pasta)
{
    // An empty string means that the file is there. isFile is also false for a folder of that
    // name, which therefore gives the same message.
    return QFileInfo(pasta.LocalSettingsPath()).isFile() ? QString() : u8("Arquivo de inicialização não encontrado!");
}

TfrmLocsetter::TfrmLocsetter(const ProgramFolder &pasta, MessageService &mensagens, ProcessService &processos,
                             QWidget *parent)
    : TfrmEditorDeConfiguracao(u8("QUORVELLE 3.0 - Configurações Locais"), pasta, mensagens, processos, parent),
      m_local(pasta, SettingsReader::Locsetter), m_dm(pasta)
{
    setObjectName(QStringLiteral("frmLocsetter"));
    criaArquitetura();
    criaBancoDeDados();
    criaPastas();
    criaAplicativos();
    criaFontes();
    criaHarmonias();
    criaLetras();
    // The principal station's folder last: the station rule may empty it.
    m_campos.Texto(m_edtPastaPrincipal, LocalKeys::CaminhoPastaMaqPrincipal);
    // Stays in scope until the constructor ends, so it spans both the load and the rules that
    // follow.
    const HourglassCursor ampulheta;
    m_campos.Carrega(m_local);
    // Must follow the load, since it reads the buttons just filled. A file with "R" and "S" gives
    // AoCarregar("R", "S"); with no station button checked, the station counts as "P".
    aplica(RegrasDeArquitetura::AoCarregar(config(), m_rbSecundaria->isChecked() ? u8("S") : u8("P")));
    MostraPagina(m_pgArquitetura);
}

void TfrmLocsetter::criaArquitetura()
{
    m_pgArquitetura = novaPagina(QStringLiteral("Arquitetura"));
    QGroupBox *configuracao = grupo(u8(" Configuração "), m_pgArquitetura);
    m_rbMonousuario = opcao(configuracao, u8("Monousuário"), "rbMonousuario");
    m_rbRedeLocal = opcao(configuracao, u8("Rede local"), "rbRedeLocal");
    // A group of its own inside the first one: placed directly in configuracao, the station
    // buttons would exclude the "Monousuário" and "Rede local" buttons.
    QGroupBox *definicao = grupo(u8(" Definição "), configuracao);
    configuracao->layout()->addWidget(definicao);
    m_rbPrincipal = opcao(definicao, u8("Esta é a máquina principal"), "rbPrincipal");
    m_rbSecundaria = opcao(definicao, u8("Esta é uma estação secundária"), "rbSecundaria");
    layoutDe(m_pgArquitetura)->addWidget(configuracao);
    m_edtPastaPrincipal = campoDeCaminho(m_pgArquitetura, u8("Pasta do QUORVELLE na máquina principal"),
                                         [this](QLineEdit *c) { escolhePasta(c); });
    m_edtPastaPrincipal->setObjectName(QStringLiteral("edtCaminhoPastaMaqPrincipal"));
    // campoDeCaminho returns only the field, so its button is looked up in the row widget that
    // holds them both. This relies on the row having a single QToolButton.
    m_btnPastaPrincipal = m_edtPastaPrincipal->parentWidget()->findChild<QToolButton *>();
    QGroupBox *atualizacao = grupo(u8(" Atualização do QUORVELLE "), m_pgArquitetura);
    m_rbWeb = opcao(atualizacao, u8("Automaticamente via Web"), "rbWeb");
    m_rbViaRede = opcao(atualizacao, u8("Automaticamente via máquina na rede"), "rbViaRede");
    m_rbManual = opcao(atualizacao, u8("Manualmente"), "rbManual");
    layoutDe(m_pgArquitetura)->addWidget(atualizacao);
    layoutDe(m_pgArquitetura)->addStretch();

    // The letters are the stored values and have meaning only within their key: "R" is the local
    // network under Config but updating through a network machine under Forma.
    m_campos.Escolha({{m_rbMonousuario, u8("M")}, {m_rbRedeLocal, u8("R")}}, LocalKeys::Config);
    m_campos.Escolha({{m_rbPrincipal, u8("P")}, {m_rbSecundaria, u8("S")}}, LocalKeys::TipoEstacao);
    m_campos.Escolha({{m_rbWeb, u8("W")}, {m_rbViaRede, u8("R")}, {m_rbManual, u8("M")}}, LocalKeys::Forma);
    // clicked comes from the user's action and not from setChecked, so aplica can check buttons
    // without calling these handlers again.
    connect(m_rbMonousuario, &QRadioButton::clicked, this, &TfrmLocsetter::aoEscolherConfig);
    connect(m_rbRedeLocal, &QRadioButton::clicked, this, &TfrmLocsetter::aoEscolherConfig);
    connect(m_rbPrincipal, &QRadioButton::clicked, this, &TfrmLocsetter::aoEscolherEstacao);
    connect(m_rbSecundaria, &QRadioButton::clicked, this, &TfrmLocsetter::aoEscolherEstacao);
}

void TfrmLocsetter::criaBancoDeDados()
{
    m_pgBancoDeDados = novaPagina(QStringLiteral("Banco de Dados"));
    m_edtCaminhoBD = campoDeCaminho(m_pgBancoDeDados, u8("Caminho do Banco de Dados"), [this](QLineEdit *c) {
        const QString escolhido = m_mensagens.OpenFileName(u8("Quorvelle - Caminho do Banco de Dados"), c->text(),
                                                           u8("Banco de Dados do Microsoft Access (*.mdb)"));
        if (!escolhido.isEmpty())
            c->setText(escolhido);
    });
    m_edtCaminhoBD->setObjectName(QStringLiteral("edtCaminhoBD"));
    // Fires on Return and on loss of focus. setText does not emit it, so a path put in by the
    // dialog is not checked by that call itself.
    connect(m_edtCaminhoBD, &QLineEdit::editingFinished, this, &TfrmLocsetter::aoSairDoBancoDeDados);
    layoutDe(m_pgBancoDeDados)->addStretch();
    m_campos.Caminho(m_edtCaminhoBD, LocalKeys::Caminho);
}

void TfrmLocsetter::criaPastas()
{
    m_pgPastas = novaPagina(QStringLiteral("Pastas"));
    // Fields are appended in the order of the Pastas table. dados passes the texts on in this
    // order and campoDaFalha uses the failure's index on the same list, so the order must stay the
    // same in all three.
    for (const TdmLocsetter::Pasta &pasta : TdmLocsetter::Pastas()) {
        QLineEdit *campo = campoDeCaminho(m_pgPastas, u8(pasta.rotulo), [this](QLineEdit *c) { escolhePasta(c); });
        campo->setObjectName(QStringLiteral("edt") + QLatin1String(pasta.key->key));
        m_edtPastas << campo;
        m_campos.Caminho(campo, *pasta.key);
    }
    layoutDe(m_pgPastas)->addStretch();
}

void TfrmLocsetter::criaAplicativos()
{
    QWidget *pagina = novaPagina(QStringLiteral("Aplicativos"));
    QGroupBox *acrobat = grupo(u8(" Acrobat Reader "), pagina);
    CamposDoArquivo::Opcoes versoes;
    // The label and the stored value differ: "7" is shown as "Versão 7.0" but goes to the file as
    // "7".
    for (const char *versao : {"6", "7", "8"})
        versoes.append({opcao(acrobat, u8("Versão %1.0").arg(QLatin1String(versao)), "rbAcrobat"), u8(versao)});
    layoutDe(pagina)->addWidget(acrobat);
    layoutDe(pagina)->addStretch();
    m_campos.Escolha(versoes, LocalKeys::AcrobatReader);
}

void TfrmLocsetter::criaFontes()
{
    // The class keeps no pointer to these frames: the page owns them as children, and the handlers
    // registered by fonte reach them for loading and saving.
    QWidget *editor = novaPagina(QStringLiteral("Editor RTF"));
    auto *letras = new TfraFonte(u8(" Fonte das letras de músicas "), editor);
    auto *itens = new TfraFonte(u8(" Fonte dos itens de ordem de culto "), editor);
    layoutDe(editor)->addWidget(letras);
    layoutDe(editor)->addWidget(itens);
    layoutDe(editor)->addStretch();
    fonte(m_campos, letras, LocalKeys::FonteLetraLiturgia);
    fonte(m_campos, itens, LocalKeys::FonteItemLiturgia);
}

void TfrmLocsetter::criaHarmonias()
{
    QWidget *pagina = novaPagina(QStringLiteral("Harmonias"));
    QGroupBox *transposicao = grupo(u8(" Transposição "), pagina);
    auto *form = new QFormLayout;
    static_cast<QVBoxLayout *>(transposicao->layout())->addLayout(form);
    // Adds one check box with its format field and registers both. Capturing by reference is fine
    // because the lambda runs only inside this method. The two are independent: clearing the box
    // neither disables nor empties the format.
    const auto procura = [&](const char *texto, const BoolKey &marca, const TextKey &formato) {
        auto *chk = new QCheckBox(u8(texto), transposicao);
        auto *edt = new QLineEdit(transposicao);
        form->addRow(chk);
        form->addRow(QStringLiteral("Formato"), edt);
        m_campos.Marca(chk, marca);
        m_campos.Texto(edt, formato);
    };
    procura("Procura introdução", LocalKeys::ProcuraIntroducao, LocalKeys::FormatoIntroducao);
    procura("Procura Tom", LocalKeys::ProcuraTom, LocalKeys::FormatoTom);
    auto *fonteHarmonia = new TfraFonte(u8(" Fonte "), pagina);
    layoutDe(pagina)->addWidget(transposicao);
    layoutDe(pagina)->addWidget(fonteHarmonia);
    layoutDe(pagina)->addStretch();
    fonte(m_campos, fonteHarmonia, LocalKeys::FonteHarmonia);
}

void TfrmLocsetter::criaLetras()
{
    m_pgLetras = novaPagina(QStringLiteral("Letras"));
    QGroupBox *cifras = grupo(u8(" Criação de letras a partir das cifras "), m_pgLetras);
    auto *separacao = new QSpinBox(cifras);
    // A spin box clamps what it is given: setValue(120) would leave 99 here, and 99 is then what
    // the widget holds for saving.
    separacao->setRange(0, 99);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(u8("Separação entre as linhas:"), cifras));
    linha->addWidget(separacao);
    linha->addStretch();
    static_cast<QVBoxLayout *>(cifras->layout())->addLayout(linha);
    auto *titulo = new QCheckBox(u8("Inclui título na criação da letra"), cifras);
    auto *maiusculas = new QCheckBox(u8("Converte para maiúscula"), cifras);
    cifras->layout()->addWidget(titulo);
    cifras->layout()->addWidget(maiusculas);
    auto *fonteLetras = new TfraFonte(u8(" Fonte "), cifras);
    cifras->layout()->addWidget(fonteLetras);
    layoutDe(m_pgLetras)->addWidget(cifras);
    m_campos.Numero(separacao, LocalKeys::Separacao);
    m_campos.Marca(titulo, LocalKeys::IncluiTitulo);
    m_campos.Marca(maiusculas, LocalKeys::LetrasMaiusculas);
    fonte(m_campos, fonteLetras, LocalKeys::FonteLetras);

    // The slides group is not shown; its keys are loaded and saved so that
    // they keep their values.
    QGroupBox *datashow = grupo(u8(" Criação de arquivos para datashow a partir das letras  "), m_pgLetras);
    auto *maiusculasSlides = new QCheckBox(u8("Converte para maiúscula"), datashow);
    datashow->layout()->addWidget(maiusculasSlides);
    auto *fonteSlides = new TfraFonte(u8(" Fonte "), datashow);
    datashow->layout()->addWidget(fonteSlides);
    // Unlike radio buttons, checkable tool buttons do not exclude one another by themselves; the
    // button group makes them a single choice.
    auto *alinhamento = new QButtonGroup(datashow);
    CamposDoArquivo::Opcoes lados;
    // The buttons run left, centre, right, but the stored values run 0, 2, 1. Keep each value with
    // its hint when reordering.
    for (const auto &[dica, valor] : {std::pair{"Alinha o texto à esquerda", "0"},
                                      std::pair{"Alinha o texto centralizado", "2"},
                                      std::pair{"Alinha o texto à direita", "1"}}) {
        auto *botao = new QToolButton(datashow);
        botao->setCheckable(true);
        botao->setToolTip(u8(dica));
        alinhamento->addButton(botao);
        datashow->layout()->addWidget(botao);
        lados.append({botao, u8(valor)});
    }
    // Though its group is hidden, this field's text still goes through dados into the check made
    // on OK.
    m_edtCaminhoModelo = campoDeCaminho(datashow, u8("Modelo de slide que será utilizado"), [this](QLineEdit *c) {
        const QString escolhido = m_mensagens.OpenFileName(
            u8("Quorvelle - Caminho do Modelo para Datashow"), c->text(),
            u8("Apresentação do PowerPoint 97-2003 (*.ppt);;Apresentação do PowerPoint 2007 (*.pptx)"));
        if (!escolhido.isEmpty())
            c->setText(escolhido);
    });
    layoutDe(m_pgLetras)->addWidget(datashow);
    // An explicit hide lasts when the page is shown later, while the widgets inside keep their
    // values for m_campos.
    datashow->hide();
    layoutDe(m_pgLetras)->addStretch();
    m_campos.Marca(maiusculasSlides, LocalKeys::LetrasParaDatashowMaiusculas);
    fonte(m_campos, fonteSlides, LocalKeys::FonteLetrasParaDatashow);
    m_campos.Escolha(lados, LocalKeys::Alinhamento);
    m_campos.Texto(m_edtCaminhoModelo, LocalKeys::CaminhoModelo);

    QWidget *temas = novaPagina(QStringLiteral("Temas"));
    auto *pesquisa = new TfraFonte(u8(" Fonte das palavras-chave encontradas "), temas);
    layoutDe(temas)->addWidget(pesquisa);
    layoutDe(temas)->addStretch();
    fonte(m_campos, pesquisa, LocalKeys::FontePesquisa);
}

// Adds a label and a row with field and button to pagina, which must already have a layout. The
// click handler holds its own copy of escolhe, so the caller's function object may be gone by
// then; it receives the field to read and fill.
QLineEdit *TfrmLocsetter::campoDeCaminho(QWidget *pagina, const QString &rotulo,
                                         const std::function<void(QLineEdit *)> &escolhe)
{
    auto *linha = new QWidget(pagina);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *campo = new QLineEdit(linha);
    auto *botao = new QToolButton(linha);
    botao->setText(QStringLiteral("..."));
    layout->addWidget(campo);
    layout->addWidget(botao);
    mostraDica(campo);
    connect(botao, &QToolButton::clicked, campo, [campo, escolhe] { escolhe(campo); });
    pagina->layout()->addWidget(new QLabel(rotulo, pagina));
    pagina->layout()->addWidget(linha);
    return campo;
}

void TfrmLocsetter::escolhePasta(QLineEdit *campo)
{
    // An empty answer means that no folder was chosen, and the present path is kept.
    const QString escolhida = m_mensagens.ExistingFolder(u8("Quorvelle - Escolha de pasta"), campo->text());
    if (!escolhida.isEmpty())
        campo->setText(escolhida);
}

QString TfrmLocsetter::config() const
{
    // Anything but a checked "Rede local" counts as "M", even when neither button is checked.
    return m_rbRedeLocal->isChecked() ? u8("R") : u8("M");
}

// Puts the result of a rule on the screen and nothing else: the file changes only on OK. Checking
// one station button unchecks the other, even while both are disabled.
void TfrmLocsetter::aplica(const EstadoDaArquitetura &estado)
{
    m_rbPrincipal->setEnabled(estado.estacoesHabilitadas);
    m_rbSecundaria->setEnabled(estado.estacoesHabilitadas);
    (estado.principal ? m_rbPrincipal : m_rbSecundaria)->setChecked(true);
    m_edtPastaPrincipal->setEnabled(estado.pastaHabilitada);
    m_btnPastaPrincipal->setEnabled(estado.pastaHabilitada);
    if (estado.esvaziaPasta)
        m_edtPastaPrincipal->clear();
    m_rbViaRede->setEnabled(estado.viaRedeHabilitada);
    m_rbWeb->setEnabled(estado.webEManualHabilitadas);
    m_rbManual->setEnabled(estado.webEManualHabilitadas);
    // Only "W" and "R" move the update choice. Any other value, such as "M" or an empty one,
    // leaves the checked button as it is.
    if (estado.forma == QLatin1String("W"))
        m_rbWeb->setChecked(true);
    else if (estado.forma == QLatin1String("R"))
        m_rbViaRede->setChecked(true);
}

void TfrmLocsetter::aoEscolherConfig()
{
    // The button is already checked when clicked arrives, so config() gives the new choice:
    // picking "Rede local" on a principal station calls the rule with "R" and true.
    aplica(RegrasDeArquitetura::AoEscolherConfig(config(), m_rbPrincipal->isChecked()));
}

void TfrmLocsetter::aoEscolherEstacao()
{
    aplica(RegrasDeArquitetura::AoEscolherEstacao(config(), m_rbPrincipal->isChecked()));
}

// Told once as the field is left; the check of OK stays the one that holds.
void TfrmLocsetter::aoSairDoBancoDeDados()
{
    // Showing the message takes the focus from the field, which can emit editingFinished again;
    // without this guard the same message could open a second time.
    if (m_avisandoBD)
        return;
    const QString erro = m_dm.VerificaArquivo(m_edtCaminhoBD->text());
    if (erro.isEmpty())
        return;
    m_avisandoBD = true;
    m_mensagens.ShowMessage(erro);
    // Done while the flag is still set, so focus changes caused here do not start another check.
    m_edtCaminhoBD->setFocus();
    m_avisandoBD = false;
}

// Takes the texts as they stand on the screen, saved or not, so the check sees what would be
// written.
TdmLocsetter::Dados TfrmLocsetter::dados() const
{
    TdmLocsetter::Dados d;
    d.secundaria = m_rbSecundaria->isChecked();
    d.pastaPrincipal = m_edtPastaPrincipal->text();
    for (const QLineEdit *campo : m_edtPastas)
        d.pastas << campo->text();
    d.caminhoBD = m_edtCaminhoBD->text();
    d.caminhoModelo = m_edtCaminhoModelo->text();
    return d;
}

QWidget *TfrmLocsetter::campoDaFalha(const TdmLocsetter::Falha &falha) const
{
    switch (falha.campo) {
    case TdmLocsetter::Campo::PastaPrincipal: return m_edtPastaPrincipal;
    // value() returns a null pointer for an index outside the list, where operator[] would be
    // undefined.
    case TdmLocsetter::Campo::Pasta: return m_edtPastas.value(falha.pasta);
    case TdmLocsetter::Campo::CaminhoBD: return m_edtCaminhoBD;
    case TdmLocsetter::Campo::CaminhoModelo: return m_edtCaminhoModelo;
    }
    return nullptr;
}

// Goes with campoDaFalha: a new Campo needs a case in both, so that the page shown is the one
// holding the field. Having no default lets the compiler warn of a missing case.
QWidget *TfrmLocsetter::paginaDaFalha(const TdmLocsetter::Falha &falha) const
{
    switch (falha.campo) {
    case TdmLocsetter::Campo::PastaPrincipal: return m_pgArquitetura;
    case TdmLocsetter::Campo::Pasta: return m_pgPastas;
    case TdmLocsetter::Campo::CaminhoBD: return m_pgBancoDeDados;
    case TdmLocsetter::Campo::CaminhoModelo: return m_pgLetras;
    }
    return nullptr;
}

bool TfrmLocsetter::Confirma()
{
    // The result tests true only when there is a failure. The check comes before grava, so with
    // invalid data nothing is written.
    if (const auto erro = m_dm.VerificaOK(dados())) {
        falha(paginaDaFalha(*erro), campoDaFalha(*erro), erro->mensagem);
        return false;
    }
    return grava([this] {
        // The fields and the confirmation go into the same batch. GravaConfirmacao runs after the
        // fields, so its value stands for any key that both write, and CommitBatch must stay last
        // to include them both.
        m_local.ini().BeginBatch();
        m_campos.Grava(m_local);
        TdmLocsetter::GravaConfirmacao(m_local);
        m_local.ini().CommitBatch();
    });
}
