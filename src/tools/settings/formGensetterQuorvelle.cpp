/*
 * Builds the pages of the shared settings editor and moves their values between the widgets and
 * the shared ini file. Page builders create controls through small helpers that also register them
 * in m_campos with their key; the constructor then loads them in one go, and Confirma saves them
 * the same way after its checks. Registration must therefore come before loading. Fields with
 * special rules, such as denomination, interval and gender, register their own load and save
 * functions. Choosing a denomination fills other fields, so that signal is connected after
 * loading.
 */
#include "tools/settings/formGensetterQuorvelle.h"

#include "core/helpers/HourglassCursor.h"
#include "core/services/MessageService.h"
#include "tools/settings/PresetsDeDenominacao.h"
#include "tools/settings/TdmGensetter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A titled group with a form of fields, put on the page.
QFormLayout *grupo(QWidget *pagina, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, pagina);
    // Set on the group box, so form->parentWidget() is that box, where the field helpers place
    // their controls.
    auto *form = new QFormLayout(g);
    pagina->layout()->addWidget(g);
    return form;
}

QFormLayout *formDaPagina(QWidget *pagina)
{
    auto *form = new QFormLayout;
    // The form must join the page's layout before fields are added: until then it has no
    // parentWidget(), and the helpers would create controls without a parent. The cast relies on
    // novaPagina having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(pagina->layout())->addLayout(form);
    return form;
}

void fimDaPagina(QWidget *pagina)
{
    // The stretch takes the spare height and keeps the groups together at the top, so this has to
    // be the last call for a page.
    static_cast<QVBoxLayout *>(pagina->layout())->addStretch();
}

QString nomeDoCampo(const TextKey &key)
{
    // The section is part of the object name, so equal key names in different sections still give
    // different names.
    return QStringLiteral("edt") + QLatin1String(key.section) + QLatin1String(key.key);
}

// A picture shown within its box, in proportion.
void mostraLogo(QLabel *previa, const QString &caminho)
{
    const QPixmap figura(caminho);
    // A path that names no readable picture gives a null pixmap, and the preview is cleared
    // instead of keeping the previous picture. A picture of 800 x 400 is scaled by 0.2 to 160 x
    // 80, since the width reaches its limit first.
    previa->setPixmap(figura.isNull() ? QPixmap() : figura.scaled(160, 120, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
}

} // namespace

TfrmGensetterQuorvelle::TfrmGensetterQuorvelle(const QString &caminho, const ProgramFolder &pasta,
                                               MessageService &mensagens, ProcessService &processos, QWidget *parent)
    : TfrmEditorDeConfiguracao(u8("QUORVELLE 3.0 - Configurações Gerais"), pasta, mensagens, processos, parent),
      m_remoto(caminho, pasta, SettingsReader::Gensetter)
{
    setObjectName(QStringLiteral("frmGensetterQuorvelle"));
    // The calls fix the order of the tabs. It also settles the shortcut letters, because a later
    // page takes a letter the earlier ones left free.
    criaPersonalizacao();
    criaValoresPadrao();
    criaVinculos();
    criaBancoDeDados();
    criaCorreio();
    criaSomESuporte();
    criaFinanceiro();
    criaEBD();
    criaCelulas();
    criaImagens();
    {
        const HourglassCursor ampulheta;
        // Needs the pages complete: a field registered after this point would not be filled, yet
        // would be written on saving. The block limits the hourglass to the loading.
        m_campos.Carrega(m_remoto);
    }
    // Replaces the provisional caption "Pequenos Grupos" with the plural name from the file, and
    // picks the shortcut letter anew.
    TituloDaPagina(m_pgCelulas, m_remoto.NomePlural());
    // The presets follow the user's choices, not the values loaded.
    connect(m_cmbDenominacao, &QComboBox::currentTextChanged, this, &TfrmGensetterQuorvelle::aplicaDenominacao);
    Paginas()->setCurrentIndex(0);
}

// The group box or page owns the control, while m_campos refers to it by pointer. The return value
// serves callers that go on to use the field, as the denomination presets do.
QLineEdit *TfrmGensetterQuorvelle::texto(QFormLayout *form, const QString &rotulo, const TextKey &key)
{
    auto *campo = new QLineEdit(form->parentWidget());
    campo->setObjectName(nomeDoCampo(key));
    form->addRow(rotulo, campo);
    m_campos.Texto(campo, key);
    return campo;
}

QPlainTextEdit *TfrmGensetterQuorvelle::linhas(QFormLayout *form, const QString &rotulo, const TextKey &key)
{
    auto *campo = new QPlainTextEdit(form->parentWidget());
    campo->setObjectName(nomeDoCampo(key));
    // Keeps a multi-line field low among the single-line rows; criaSomESuporte lifts the limit for
    // its page.
    campo->setMaximumHeight(90);
    form->addRow(rotulo, campo);
    m_campos.Linhas(campo, key);
    return campo;
}

QCheckBox *TfrmGensetterQuorvelle::marca(QFormLayout *form, const QString &rotulo, const BoolKey &key)
{
    auto *campo = new QCheckBox(rotulo, form->parentWidget());
    // The caption belongs to the check box itself, so the box takes the full row without a
    // separate label.
    form->addRow(campo);
    m_campos.Marca(campo, key);
    return campo;
}

void TfrmGensetterQuorvelle::criaPersonalizacao()
{
    using namespace SharedKeys;
    QWidget *pagina = novaPagina(u8("Personalização"));
    QFormLayout *igreja = grupo(pagina, u8(" Igreja "));
    // The first page became current while it was still empty, so the focus step of the base class
    // found no field; the initial focus is set here instead.
    texto(igreja, u8("Nome"), NomeIgreja)->setFocus();
    texto(igreja, u8("Telefones"), TelIgreja);
    texto(igreja, u8("Fax"), FaxIgreja);
    linhas(igreja, u8("Endereço"), EndIgreja);
    texto(igreja, u8("E-mail"), EmailIgreja);
    texto(igreja, u8("Nome do dirigente efetivo (pastor, padre, bispo, reverendo, etc)"), PastorEfetivo);
    texto(igreja, u8("Nome do dirigente licenciado/auxiliar"), PastorLicenciado);
    texto(igreja, u8("E-mail do dirigente efetivo"), EmailPastorEfetivo);
    texto(igreja, u8("E-mail do dirigente licenciado/auxiliar"), EmailPastorLicenciado);
    // Both contact groups have the same four rows. The keys share one type, so the compiler does
    // not notice swapped arguments: the order is name, e-mail, telephone, fax.
    const auto contato = [&](const char *titulo, const TextKey &nome, const TextKey &email, const TextKey &tel,
                             const TextKey &fax) {
        QFormLayout *form = grupo(pagina, u8(titulo));
        texto(form, u8("Nome do contato"), nome);
        texto(form, u8("E-mail do contato"), email);
        texto(form, u8("Telefone(s) do contato"), tel);
        texto(form, u8("Fax do contato"), fax);
    };
    contato(" Ministério de Música ", NomeContMinMusica, EmailContMinMusica, TelContMinMusica, FaxContMinMusica);
    contato(" Coordenação do Louvor ", NomeContCoordLouvor, EmailContCoordLouvor, TelContCoordLouvor,
            FaxContCoordLouvor);
    fimDaPagina(pagina);
}

void TfrmGensetterQuorvelle::criaValoresPadrao()
{
    using namespace SharedKeys;
    QWidget *pagina = novaPagina(u8("Valores Padrão"));
    QFormLayout *pessoas = grupo(pagina, u8(" Cadastro de Pessoas "));
    texto(pessoas, u8("Bairro"), Bairro);
    texto(pessoas, u8("Cidade"), Cidade);
    texto(pessoas, u8("País"), Pais);
    texto(pessoas, u8("UF"), Estado);
    texto(pessoas, u8("Religião atual"), ReligAtual);
    criaDenominacao(pagina);
    criaEndereco(pagina);
    QFormLayout *movimentacao = grupo(pagina, u8(" Movimentação "));
    texto(movimentacao, u8("Admissão"), Admissao);
    texto(movimentacao, u8("Demissão"), Demissao);
    QFormLayout *outras = grupo(pagina, u8(" Outras informações "));
    texto(outras, u8("Informação 1"), Info1);
    texto(outras, u8("Informação 2"), Info2);
    // Two plain forms are needed on this page, because the digits group comes between their rows
    // and layouts are stacked in the order they are added.
    QFormLayout *form = formDaPagina(pagina);
    // Kept as a member because aplicaDenominacao changes it, although it stands outside the
    // denomination group.
    m_edtCongregacao = texto(form, u8("Termo para igrejas filhas"), ConfigDenominacaoCongregacao);
    criaDigitos(pagina);
    QFormLayout *fim = formDaPagina(pagina);
    texto(fim, u8("Máscara para telefones"), MascaraTelefones);
    linhas(fim, u8("Texto para a carteira de membro"), TextoParaCarteiraDeMembro);
    fimDaPagina(pagina);
}

void TfrmGensetterQuorvelle::criaDenominacao(QWidget *pagina)
{
    using namespace SharedKeys;
    QFormLayout *form = grupo(pagina, u8(" Denominação "));
    m_cmbDenominacao = new QComboBox(form->parentWidget());
    m_cmbDenominacao->setObjectName(QStringLiteral("cmbDenominacao"));
    // Editable, so that a denomination missing from the list can be typed in.
    m_cmbDenominacao->setEditable(true);
    // Without this, pressing Enter would add the typed name to the list.
    m_cmbDenominacao->setInsertPolicy(QComboBox::NoInsert);
    m_cmbDenominacao->addItems(PresetsDeDenominacao::Nomes());
    form->addRow(u8("Nome"), m_cmbDenominacao);
    // Loading puts the stored name in as text, whether listed or not. That emits
    // currentTextChanged, so with aplicaDenominacao already connected the preset could overwrite
    // the stored names of the bodies.
    m_campos.Outro([this](const SettingsFile &f) { m_cmbDenominacao->setEditText(f.Read(ConfigDenominacaoNome)); },
                   [this](SettingsFile &f) { f.Write(ConfigDenominacaoNome, m_cmbDenominacao->currentText()); });
    m_edtRegional = texto(form, u8("Nome do órgão regional/estadual"), Regional);
    m_edtDistrital = texto(form, u8("Nome do órgão municipal/distrital"), Distrital);
    m_edtMicroregiao = texto(form, u8("Nome do órgão de menor abrangência"), Microregiao);
    m_chkBatismo = marca(form, u8("Batiza no Espírito Santo?"), BatismoNoES);
}

void TfrmGensetterQuorvelle::criaEndereco(QWidget *pagina)
{
    using namespace SharedKeys;
    QFormLayout *form = grupo(pagina, u8(" Estilo de endereço "));
    // Makes a check box and, in the row below it, the separator text. They are registered as two
    // independent fields: clearing the box leaves the text as it is, and both are saved.
    const auto separador = [&](const char *rotulo, const BoolKey &inclui, const TextKey &textoDaChave) {
        QCheckBox *chk = marca(form, u8(rotulo), inclui);
        QLineEdit *edt = texto(form, QString(), textoDaChave);
        return std::pair{chk, edt};
    };
    separador("Incluir antes do complemento o separador", IncluiAntesComp, TextoAntesComp);
    separador("Incluir antes do CEP", IncluiAntesCEP, TextoAntesCEP);
    // Not shown, but kept as loaded.
    const auto [numero, textoNumero] = separador("Incluir antes do número ", IncluiAntesNum, TextoAntesNum);
    // Hiding the row keeps the controls alive and registered, so saving writes back the values
    // that were loaded.
    form->setRowVisible(numero, false);
    form->setRowVisible(textoNumero, false);
}

void TfrmGensetterQuorvelle::criaDigitos(QWidget *pagina)
{
    using namespace SharedKeys;
    QFormLayout *form = grupo(pagina, u8("Nº de dígitos  "));
    const auto digitos = [&](const char *rotulo, const IntKey &key, int maximo) {
        auto *campo = new QSpinBox(form->parentWidget());
        // A spin box cannot hold a number outside its range: with a maximum of 15, setting 20
        // gives 15 and setting 0 gives 1.
        campo->setRange(1, maximo);
        campo->setReadOnly(false);
        // The inner line edit is locked rather than the spin box, because a read-only QSpinBox
        // refuses its arrows too.
        campo->findChild<QLineEdit *>()->setReadOnly(true); // changed by the arrows only
        form->addRow(u8(rotulo), campo);
        m_campos.Numero(campo, key);
    };
    digitos("Nº Identificador", NumAutomaticaNumId, 15);
    digitos("Cód. Contribuinte", NumAutomaticaCodContrib, 10);
    digitos("Nº de Patrimônio", NumAutomaticaNumPat, 10);
}

void TfrmGensetterQuorvelle::criaVinculos()
{
    using namespace SharedKeys;
    QWidget *pagina = novaPagina(u8("Vínculos"));
    QFormLayout *pessoas = grupo(pagina, u8(" Vínculos de pessoas "));
    texto(pessoas, u8("Título"), NomeVinculos);
    // The rows appear in the order of the table, and the pointer beside a label decides which key
    // is edited. To add a link type, add a pair here; the loop creates and registers its field.
    const std::pair<const char *, const TextKey *> fisicas[] = {
        {"Membro", &Membro}, {"Congregado", &Congregado}, {"Frequentador Eventual", &FreqEventual},
        {"Visitante", &Visitante}, {"Familiar", &Familiar}, {"Novo Convetido", &NovoConvertido},
        {"Contribuinte", &Contribuinte}, {"Desligado", &Desligado}, {"Excluído", &Excluido},
        {"Nenhum", &Nenhum}, {"Ativo", &Ativo}, {"Vínculo 1", &Vinculo1}, {"Vínculo 2", &Vinculo2},
        {"Vínculo 3", &Vinculo3}, {"Vínculo 4", &Vinculo4}};
    for (const auto &[rotulo, key] : fisicas)
        texto(pessoas, u8(rotulo), *key);
    QFormLayout *juridicas = grupo(pagina, u8(" Vínculo de pessoa jurídica "));
    // Label and key name can differ, as with "Entidade" and Outros, so go by the pair when tracing
    // a field to the file.
    const std::pair<const char *, const TextKey *> organizacoes[] = {
        {"Igreja", &Igreja}, {"Convenção", &Convencao}, {"Fornecedor", &Fornecedor},
        {"Seminário", &Seminario}, {"Congregação", &VinculosCongregacao}, {"Associação", &Associacao},
        {"Entidade", &Outros}, {"Ponto de Pregação", &PontoDePregacao}, {"Missão", &Missao},
        {"Órgão Executivo", &OrgaoExecutivo}, {"Órgão Auxiliar", &OrgaoAuxiliar}, {"Escola", &Escola}};
    for (const auto &[rotulo, key] : organizacoes)
        texto(juridicas, u8(rotulo), *key);
    fimDaPagina(pagina);
}

void TfrmGensetterQuorvelle::criaBancoDeDados()
{
    using namespace SharedKeys;
    m_pgBancoDeDados = novaPagina(u8("Banco de Dados"));
    auto *grupoBackup = new QGroupBox(u8(" Realização do Back Up "), m_pgBancoDeDados);
    auto *layoutBackup = new QVBoxLayout(grupoBackup);
    CamposDoArquivo::Opcoes momentos;
    // The second part is the code stored in the file, so the caption can be reworded freely but
    // the letter cannot change without losing the match with saved files.
    for (const auto &[rotulo, valor] : {std::pair{"Ao iniciar o sistema", "I"},
                                        std::pair{"Ao sair do sistema (recomendável)", "S"},
                                        std::pair{"Pelo administrador de rede", "R"}}) {
        // The buttons share the group box as parent, which makes them exclude one another.
        auto *botao = new QRadioButton(u8(rotulo), grupoBackup);
        layoutBackup->addWidget(botao);
        momentos.append({botao, u8(valor)});
    }
    m_pgBancoDeDados->layout()->addWidget(grupoBackup);
    m_campos.Escolha(momentos, OpcaoBackUp);
    QFormLayout *form = formDaPagina(m_pgBancoDeDados);
    m_edtPastaBackup = new QLineEdit(m_pgBancoDeDados);
    m_edtPastaBackup->setObjectName(QStringLiteral("edtPastaBackup"));
    // The tooltip follows the text, so a path longer than the field can still be read in full.
    connect(m_edtPastaBackup, &QLineEdit::textChanged, m_edtPastaBackup, &QLineEdit::setToolTip);
    auto *escolhe = new QToolButton(m_pgBancoDeDados);
    escolhe->setText(QStringLiteral("..."));
    connect(escolhe, &QToolButton::clicked, this, [this] {
        const QString pasta = m_mensagens.ExistingFolder(u8("Quorvelle - Escolha de pasta"), m_edtPastaBackup->text());
        // An empty answer means that no folder was chosen, and the text already there stays.
        if (!pasta.isEmpty())
            m_edtPastaBackup->setText(pasta);
    });
    auto *linha = new QHBoxLayout;
    linha->addWidget(m_edtPastaBackup);
    linha->addWidget(escolhe);
    form->addRow(u8("Pasta para Backup"), linha);
    m_campos.Caminho(m_edtPastaBackup, LocalBackUp);
    // Shown for information: the field is read-only and its save function does nothing, so
    // confirming the editor does not touch the stored backup time.
    auto *ultimo = new QLineEdit(m_pgBancoDeDados);
    ultimo->setReadOnly(true);
    form->addRow(u8("Último Backup"), ultimo);
    // The pointer is captured by value because the local variable is gone when loading runs. An
    // invalid date gives an empty text.
    m_campos.Outro([ultimo](const SettingsFile &f) { ultimo->setText(f.Read(UltimoBackUp).date().toString(u8("dd/MM/yyyy"))); },
                   [](SettingsFile &) {});
    fimDaPagina(m_pgBancoDeDados);
}

void TfrmGensetterQuorvelle::criaCorreio()
{
    using namespace SharedKeys;
    m_pgCorreio = novaPagina(u8("Correio Eletrônico"));
    QFormLayout *form = formDaPagina(m_pgCorreio);
    texto(form, u8("Tamanho Padrão das Caixas Postais (bytes):"), TamCaixaPostal);
    // A plain text field accepts any typing, so the interval needs a check of its own on leaving
    // the field and again in Confirma.
    m_edtIntervalo = new QLineEdit(m_pgCorreio);
    m_edtIntervalo->setObjectName(QStringLiteral("edtIntervaloEnvio"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(m_edtIntervalo);
    linha->addWidget(new QLabel(u8("milesegundos"), m_pgCorreio));
    form->addRow(u8("Enviar e-mails a cada"), linha);
    connect(m_edtIntervalo, &QLineEdit::editingFinished, this, &TfrmGensetterQuorvelle::aoSairDoIntervalo);
    // toInt gives 0 for text that is no number. Confirma refuses such text before saving, so this
    // conversion relies on that check having run.
    m_campos.Outro([this](const SettingsFile &f) { m_edtIntervalo->setText(QString::number(f.Read(IntervaloEnvio))); },
                   [this](SettingsFile &f) { f.Write(IntervaloEnvio, m_edtIntervalo->text().trimmed().toInt()); });
    marca(form, u8("Pedir confirmação de leitura dos e-mails enviados"), ConfirmacaoLeitura);
    fimDaPagina(m_pgCorreio);
}

void TfrmGensetterQuorvelle::criaSomESuporte()
{
    QWidget *som = novaPagina(u8("Configuração do Som"));
    // Lifts the height limit set by linhas. The page also goes without the final stretch, so the
    // text can use the height available.
    linhas(formDaPagina(som), u8("Ajuste do Som na Mesa"), SharedKeys::ConfigMesa)->setMaximumHeight(QWIDGETSIZE_MAX);
    QWidget *suporte = novaPagina(u8("Suporte"));
    texto(formDaPagina(suporte), u8("E-mail para suporte (só modifique caso receba notificação da Orvix)"),
          SharedKeys::EmailSuporte);
    fimDaPagina(suporte);
}

void TfrmGensetterQuorvelle::criaFinanceiro()
{
    using namespace SharedKeys;
    QWidget *pagina = novaPagina(u8("Financeiro"));
    QFormLayout *itens = grupo(pagina, u8(" Itens do Plano de Contas "));
    texto(itens, u8("Nome para o item utilizado no relatório de dizimistas"), PlanoDeContasDizimos);
    QFormLayout *form = formDaPagina(pagina);
    marca(form, u8("Incluir código antes da descrição do plano de contas"), IncluiCodigoNoPlanoDeContas);
    marca(form, u8("Mostar ao iniciar contas sintéticas com lançamentos"), ContasSinteticasComLancamentos);
    marca(form, u8("Mostar ao iniciar centros de custo pai com lançamentos"), CCPaiComLancamentos);
    marca(form, u8("Mostar transferências nos relatórios por centro de custo"), MostraTransfRelatCC);
    QFormLayout *ordem = grupo(pagina, u8(" Mostrar contribuintes ordenados por "));
    CamposDoArquivo::Opcoes opcoes;
    // The second part is the word stored in the file; the first is just the caption.
    for (const auto &[rotulo, valor] : {std::pair{"Nome", "Nome"}, std::pair{"Código de contribuinte", "CodContrib"},
                                        std::pair{"Número identificador", "NumId"}}) {
        auto *botao = new QRadioButton(u8(rotulo), ordem->parentWidget());
        ordem->addRow(botao);
        opcoes.append({botao, u8(valor)});
    }
    opcoes.last().first->setChecked(true); // a stored value none of the three keeps this one
    // The button checked above is a starting state, so it has to be set before the constructor
    // loads the file, as happens here.
    m_campos.Escolha(opcoes, OrdemContribuinte);
    fimDaPagina(pagina);
}

// Shared by the training and small group pages, which differ just in their keys. The four keys
// have the same type, so their order has to match the captions below.
void TfrmGensetterQuorvelle::presencas(QWidget *pagina, const BoolKey &pontualidade, const BoolKey &biblia,
                                       const BoolKey &licao, const BoolKey &justificativa)
{
    QFormLayout *form = grupo(pagina, u8(" Controle de Presença "));
    marca(form, u8("Incluir pontualidade"), pontualidade);
    marca(form, u8("Incluir \"trouxe bíblia\""), biblia);
    marca(form, u8("Incluir \"fez a lição de casa\""), licao);
    marca(form, u8("Incluir justificativa de falta"), justificativa);
}

void TfrmGensetterQuorvelle::criaEBD()
{
    using namespace SharedKeys;
    QWidget *pagina = novaPagina(u8("EBD e Outros Treinamentos"));
    presencas(pagina, EBDPontualidade, EBDBiblia, EBDLicao, EBDJustificativa);
    QFormLayout *historico = grupo(pagina, u8(" Histórico "));
    texto(historico, u8("Nome do tipo de histórico para distribuição de literatura"), TipoHistoricoEntregaDeRevistas);
    texto(historico, u8("Nome do tipo de histórico para saída de turma de EBD ou treinamento"),
          TipoHistoricoSaidaDeTreinamento);
    texto(historico, u8("Nome do tipo de histórico para fim de atividade em turma de EBD ou treinamento"),
          TipoHistoricoFimDeAtividadeEmTreinamento);
    fimDaPagina(pagina);
}

void TfrmGensetterQuorvelle::criaCelulas()
{
    using namespace SharedKeys;
    m_pgCelulas = novaPagina(u8("Pequenos Grupos"));
    presencas(m_pgCelulas, CelulasPontualidade, CelulasBiblia, CelulasLicao, CelulasJustificativa);
    QFormLayout *nomes = grupo(m_pgCelulas, u8(" Nomenclatura "));
    // The ampersands give Alt shortcuts: QFormLayout makes the field the buddy of its label, so
    // the shortcut focuses the field.
    texto(nomes, u8("&Nome no singular"), NomeSingular);
    texto(nomes, u8("Nome no p&lural"), NomePlural);
    m_cmbGenero = new QComboBox(nomes->parentWidget());
    m_cmbGenero->setObjectName(QStringLiteral("cmbGenero"));
    // These texts must equal those TextoDoGenero returns, since a combo box that is not editable
    // ignores setCurrentText with a text it does not list.
    m_cmbGenero->addItems({u8("Feminino"), u8("Masculino")});
    nomes->addRow(u8("Gênero"), m_cmbGenero);
    // The file holds one letter: "M" loads as "Masculino" and is saved as "M" again. Another
    // value, such as "X", loads as "Feminino" and is saved as "F".
    m_campos.Outro(
        [this](const SettingsFile &f) { m_cmbGenero->setCurrentText(TdmGensetter::TextoDoGenero(f.Read(Genero))); },
        [this](SettingsFile &f) { f.Write(Genero, TdmGensetter::Genero(m_cmbGenero->currentText())); });
    m_edtComponente = new QLineEdit(nomes->parentWidget());
    m_edtComponente->setObjectName(QStringLiteral("edtCelulasNomeComponente"));
    nomes->addRow(u8("Nome p/ p&articipante"), m_edtComponente);
    // The casts hold because the constructor and Confirma pass m_remoto, a SharedSettings; handing
    // m_campos another kind of SettingsFile would be undefined behaviour. Saving goes through
    // GravaComponente, which also deletes the second key for this word.
    m_campos.Outro(
        [this](const SettingsFile &f) { m_edtComponente->setText(static_cast<const SharedSettings &>(f).NomeComponente()); },
        [this](SettingsFile &f) { TdmGensetter::GravaComponente(static_cast<SharedSettings &>(f), m_edtComponente->text()); });
    QFormLayout *historico = grupo(m_pgCelulas, u8(" Histórico "));
    texto(historico, u8("Nome do tipo de histórico para fim de atividade em pequeno grupo"),
          TipoHistoricoFimDeAtividadeEmCelula);
    texto(historico, u8("Nome do tipo de histórico para saída de pequeno grupo"), TipoHistoricoSaidaDeCelula);
    fimDaPagina(m_pgCelulas);
}

void TfrmGensetterQuorvelle::logo(QFormLayout *form, const QString &rotulo, const QString &titulo, const TextKey &key)
{
    auto *campo = new QLineEdit(form->parentWidget());
    campo->setObjectName(nomeDoCampo(key));
    auto *botao = new QToolButton(form->parentWidget());
    botao->setText(QStringLiteral("..."));
    auto *previa = new QLabel(form->parentWidget());
    previa->setMinimumSize(160, 120);
    previa->setFrameShape(QFrame::Box);
    previa->setAlignment(Qt::AlignCenter);
    auto *linha = new QHBoxLayout;
    linha->addWidget(campo);
    linha->addWidget(botao);
    form->addRow(rotulo, linha);
    form->addRow(QString(), previa);
    // Connected to the text rather than to the button, so the preview follows typing, choosing a
    // file and the loading of the stored path alike.
    connect(campo, &QLineEdit::textChanged, previa, [previa](const QString &caminho) { mostraLogo(previa, caminho); });
    connect(botao, &QToolButton::clicked, this, [this, campo, titulo] {
        const QString escolhido = m_mensagens.OpenFileName(
            titulo, campo->text(), u8("Arquivos JPG (*.JPG *.jpg);;Arquivos JPEG (*.JPEG *.jpeg);;Bitmaps (*.bmp *.BMP)"));
        // A cancelled choice comes back empty and must not erase the current path.
        if (!escolhido.isEmpty())
            campo->setText(escolhido);
    });
    m_campos.Texto(campo, key);
}

void TfrmGensetterQuorvelle::criaImagens()
{
    QWidget *pagina = novaPagina(u8("Imagens"));
    QFormLayout *form = formDaPagina(pagina);
    logo(form, u8("Logo para relatórios"), u8("Quorvelle - Escolha de logo para relatórios"),
         SharedKeys::LogoRelatsIgreja);
    logo(form, u8("Logo para carteira de membro"), u8("Quorvelle - Escolha de logo para carteirinha"),
         SharedKeys::LogoCarteiraIgreja);
    fimDaPagina(pagina);
}

// The bodies are emptied first, then the preset of the name is applied.
void TfrmGensetterQuorvelle::aplicaDenominacao(const QString &nome)
{
    // Runs whenever the text changes, so also while a name is being typed. An incomplete name has
    // no preset and empties the three bodies.
    const PresetsDeDenominacao::Preset preset = PresetsDeDenominacao::De(nome);
    m_edtRegional->setText(preset.regional);
    m_edtDistrital->setText(preset.distrital);
    m_edtMicroregiao->setText(preset.microregiao);
    // An absent value leaves the field alone. "Igreja Metodista" sets the regional name to "Região
    // eclesiástica", empties the other two bodies, ticks the baptism box and does not touch the
    // word for daughter churches.
    if (preset.congregacao)
        m_edtCongregacao->setText(*preset.congregacao);
    if (preset.batismoNoES)
        m_chkBatismo->setChecked(*preset.batismoNoES);
}

void TfrmGensetterQuorvelle::aoSairDoIntervalo()
{
    // The message shown by falha takes the focus from the field, which can emit editingFinished
    // again; the flag stops a second message from opening over the first.
    if (m_avisandoIntervalo)
        return;
    const QString erro = TdmGensetter::VerificaIntervalo(m_edtIntervalo->text());
    if (erro.isEmpty())
        return;
    m_avisandoIntervalo = true;
    // Returns once the message is closed and the field has the focus again, so the flag covers the
    // whole exchange.
    falha(m_pgCorreio, m_edtIntervalo, erro);
    m_avisandoIntervalo = false;
}

bool TfrmGensetterQuorvelle::Confirma()
{
    // Checked again here because the warning on leaving the field does not force a correction, and
    // OK can be pressed with the wrong value still in place.
    const QString intervalo = TdmGensetter::VerificaIntervalo(m_edtIntervalo->text());
    if (!intervalo.isEmpty()) {
        falha(m_pgCorreio, m_edtIntervalo, intervalo);
        return false;
    }
    // The page is shown before the question so that the user sees the folder in doubt. This
    // happens on the way to saving even when there is nothing to ask.
    MostraPagina(m_pgBancoDeDados);
    const QString pergunta = TdmGensetter::PerguntaDaPastaDeBackup(m_edtPastaBackup->text());
    // Unlike the interval, a missing folder can be accepted: Yes goes on to save, and another
    // answer returns to the field with nothing written.
    if (!pergunta.isEmpty()
        && m_mensagens.MessageDlg(pergunta, MessageService::DlgType::Confirmation,
                                  MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes) {
        m_edtPastaBackup->setFocus();
        return false;
    }
    // The fields and the mark that the settings were confirmed are written within one batch. An
    // IniFileError from these steps is caught by grava, which shows it and returns false, so the
    // editor stays open with what was typed.
    return grava([this] {
        m_remoto.ini().BeginBatch();
        m_campos.Grava(m_remoto);
        TdmGensetter::GravaConfirmacao(m_remoto);
        m_remoto.ini().CommitBatch();
    });
}
