/*
 * Connects the people reports to the parameter window. Five lists share one flow driven by a table
 * in Registra: build the report, open it with the choices from Escolhas, check the row count,
 * preview. The e-mail list, the cards and the labels ask the user questions on the way and so have
 * functions of their own. The executor runs every dialog, and in the labels branch its result
 * decides whether the run goes on. Registra calls EntregaFiltros before each branch, since the
 * choices are read from the window's parameters.
 */
#include "reports/pessoas/RamosDePessoas.h"

#include "core/frames/formAmpliaTexto.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/startup/QuorvelleVersion.h"
#include "core/services/MessageService.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/formRelatParamVertical.h"
#include "reports/pessoas/ListaDeEmails.h"
#include "reports/pessoas/TrelAniversariantes.h"
#include "reports/pessoas/TrelInfoContato.h"
#include "reports/pessoas/TrelListagemEnderecos.h"
#include "reports/pessoas/TfrmMalaDiretaNaoEnviados.h"
#include "reports/pessoas/TfrmOrdenaMalaDireta.h"
#include "reports/pessoas/TfrmTextoCarteira.h"
#include "reports/pessoas/TrelCarteiraDeMembro.h"
#include "reports/pessoas/TrelMalaDireta.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

namespace {

using Cria = std::function<std::unique_ptr<RelatorioDePessoas>(JetConnection &)>;

// One row of the registration table: the kind number, the name given to the preview, the radio
// group that holds the order and the factory of the report.
struct Ramo
{
    quint8 tipo;
    QString nomeDaJanela;
    QString grupoDeOrdem;
    // Called at each run and not at registration, so the report is built on the connection the
    // session has at that moment.
    Cria cria;
};

const QString kConselho = QStringLiteral(
    "Para utilizar este recurso da melhor forma você deverá levar em conta alguns detelhes:\n\n"
    "1) Evite enviar e-mails para uma lista utilizando os endereços no na lista principal de endereços (\"Para\") e  "
    "e na lista \"Cc\" (\"Com cópia para\"). Se fizer desta forma todos os destinatários estarão recebendo os "
    "e-mails dos outros destinatários e, naturalmente, utilizarão estes e-mails voluntariamente ou não. Só faça "
    "isso quando estiver trabalhando com uma lista pequena e desejar que todos respondam com cópia para toda a "
    "lista. Lembre-se também que diversos vírus utilizam suas listas para enviarem e-mails indesejados e Spams. "
    "Dê preferência a utilizar o primeiro endereço no campo \"Para\" e o restante da lista no campo \"Cco\"(Com "
    "cópia oculta);\n\n"
    "2) Lembre-se que, a partir de um certo número de e-mails enviados em sua lista, seu e-mail pode ser "
    "considerado como um Spam. Procure se informar com o seu provedor que número é este para que não tenha este "
    "tipo de problema.");

// The buttons named in this text match the flow of MalaDireta: an accepted list goes on to the
// order dialog, and another result ends the run.
const QString kEnderecosIncompletos = QStringLiteral(
    "Alguma(s) etiqueta(s) não será(ão) impressa(s) porque o(s) participante(s) não possui(em) endereço, cidade ou "
    "CEP cadastrados. Clique no botão \"OK\" para ver a lista destes participantes e, na tela seguinte, caso queira "
    "parar o processo de visualização e corrigir os endereços, clique no botão \"Cancela\".");

} // namespace

// The index is the button's position among the group's children, so adding or reordering buttons
// changes what a stored order means. With three buttons and the second ticked the result is 1. A
// group that does not exist and a group with nothing ticked both give -1.
int RamosDePessoas::Ordem(const TfrmRelatParamVertical &form, const QString &grupo)
{
    const auto *caixa = form.findChild<QGroupBox *>(grupo);
    if (!caixa)
        return -1;
    // Only direct children count; a button nested in an inner container would otherwise shift the
    // indexes.
    const QList<QRadioButton *> botoes = caixa->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < botoes.size(); ++i) {
        if (botoes.at(i)->isChecked())
            return i;
    }
    return -1;
}

// The contribution and movement branches use this too, so a change here reaches reports beyond the
// lists registered below.
ParametrosRelatPessoas RamosDePessoas::Escolhas(const TfrmRelatParamVertical &form, const TMainSettings &settings,
                                                const QString &grupoDeOrdem)
{
    const ParametrosDosRelatorios &m = form.Parametros();
    ParametrosRelatPessoas p;
    p.Criterios = form.CriteriosDePessoasEscolhidos();
    p.FiltraPeriodo = m.FiltraPeriodoFiltro;
    p.DataInicial = m.DataInicialAniv;
    p.DataFinal = m.DataFinalAniv;
    p.Ordem = Ordem(form, grupoDeOrdem);
    // The date is taken once, so the whole list measures ages against the same day even if it runs
    // past midnight.
    p.Hoje = form.Sessao().DataHoraSistema().date();
    p.SepComp = settings.SepComp();
    return p;
}

void RamosDePessoas::ListaEmails(TfrmRelatParamVertical &form, const Executor &executa, ClipboardService *clipboard)
{
    MessageService &mensagens = form.Mensagens();
    mensagens.ShowMessage(kConselho);
    QString tamanho = QStringLiteral("20");
    // A refused question does not end the run: the size goes back to 20 and the list is still
    // made. Only text that is not an integer stops it, further down.
    if (!mensagens.InputQuery(QStringLiteral("Lista de E-mails"),
                              QStringLiteral("Entre com o número de pessoas que terão seus e-mails agrupados: "),
                              tamanho))
        tamanho = QStringLiteral("20");
    bool inteiro = false;
    // Surrounding blanks are accepted, so " 15 " gives 15, while an empty answer or "2.5" leaves
    // inteiro false.
    const int grupo = tamanho.trimmed().toInt(&inteiro);
    if (!inteiro) {
        mensagens.ShowMessage(QStringLiteral("Você precisa digitar um número inteiro!"));
        return;
    }
    const QStringList enderecos = ListaDeEmails::Le(form.Sessao().Conexao(), form.CriteriosDePessoasEscolhidos());
    mensagens.ShowMessage(QString::number(ListaDeEmails::NaoVazios(enderecos))
                          + QStringLiteral(" e-mails serão listados e você poderá ")
                          + QStringLiteral("copiar o conteúdo da lista por partes para enviar seus e-mails"));
    // The window lives on the stack although the form is its parent, so the executor must be
    // finished with it when it returns.
    TfrmAmpliaTexto janela(clipboard, nullptr, &form);
    janela.setObjectName(QStringLiteral("frmListaDeEmails"));
    janela.setWindowTitle(QStringLiteral("Lista de E-mails"));
    // A line break separates one group from the next, which lets the user copy the list group by
    // group.
    janela.SetTexto(ListaDeEmails::Agrupa(enderecos, grupo).join(QLatin1Char('\n')));
    janela.SetSomenteLeitura(true);
    executa(janela);
}

// The order is both input and output: it preselects the dialog's option and receives the new
// choice for the next run.
void RamosDePessoas::MalaDireta(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa,
                                ClipboardService *clipboard, int &ordem)
{
    ParametrosRelatPessoas p = Escolhas(form, settings, QString());
    TrelMalaDireta etiquetas(form.Sessao().Conexao());
    // The incomplete addresses are looked for before any other question, so the user can leave to
    // correct them without choosing an order first.
    const QVector<QVariantMap> incompletos = etiquetas.Incompletos(p);
    if (!incompletos.isEmpty()) {
        form.Mensagens().ShowMessage(kEnderecosIncompletos);
        TfrmMalaDiretaNaoEnviados lista(QuorvelleVersion::ApplicationTitle(), clipboard, &form);
        lista.Mostra(incompletos);
        if (executa(lista) != QDialog::Accepted)
            return;
    }
    TfrmOrdenaMalaDireta opcoes(&form);
    opcoes.SetOrdem(ordem);
    if (executa(opcoes) != QDialog::Accepted)
        return;
    // Written back only after acceptance, so leaving the dialog keeps the earlier order. It also
    // replaces the order Escolhas put in p, and must do so before Abre.
    ordem = opcoes.Ordem();
    p.Ordem = ordem;
    etiquetas.Abre(p);
    // This branch shows its own message instead of using the window's check, so the return is what
    // keeps an empty set from the preview.
    if (etiquetas.NumRegistros() == 0) {
        form.Mensagens().ShowMessage(QStringLiteral("Não há nenhum registro que satisfaça às condições escolhidas. "
                                                    "Reveja os parâmetros escolhidos e tente novamente."));
        return;
    }
    VisualizacaoDeRelatorio::Previa(etiquetas.Layout(settings), &form, executa, QStringLiteral("relMalaDireta"));
}

// The report is built first and then receives its text and title, both before Abre.
void RamosDePessoas::Carteirinha(TfrmRelatParamVertical &form, const TMainSettings &settings, const Executor &executa)
{
    TrelCarteiraDeMembro carteiras(form.Sessao().Conexao());
    {
        TfrmTextoCarteira texto(QuorvelleVersion::ApplicationTitle(), &form);
        texto.SetTexto(settings.TextoCarteiraDeMembro());
        // The result of the dialog is not consulted: the text it holds on closing goes to the
        // cards. An edit applies to this run, as nothing is written to the settings here.
        executa(texto);
        carteiras.SetTexto(texto.Texto());
    }
    QString titulo = QStringLiteral("Carteira de Membro");
    // A refused question restores the default title and the cards are still made; an accepted
    // title is used exactly as typed.
    if (!form.Mensagens().InputQuery(QuorvelleVersion::ApplicationTitle(), QStringLiteral("Entre com o título da carteira"),
                                     titulo))
        titulo = QStringLiteral("Carteira de Membro");
    carteiras.SetTituloDaCarteira(titulo);
    carteiras.Abre(Escolhas(form, settings, QString()));
    form.TestaNumRegRelatorio(carteiras.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(carteiras.Layout(settings), &form, executa, QStringLiteral("relCarteiraDeMembro"));
    });
}

void RamosDePessoas::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa,
                              ClipboardService *clipboard)
{
    const QString aniv = QStringLiteral("grbxOrdenaAniv");
    const QString enderecos = QStringLiteral("grbxOrdenaListagemEnd");
    // Kinds 1 and 2 share a class, as do 59 and 79; the flag in the factory tells the two forms
    // apart, and each pair reads the same order group.
    const Ramo tabela[] = {
        {1, QStringLiteral("relAniversariantes"), aniv,
         [](JetConnection &db) { return std::make_unique<TrelAniversariantes>(db, false); }},
        {2, QStringLiteral("relAniversariantesResumido"), aniv,
         [](JetConnection &db) { return std::make_unique<TrelAniversariantes>(db, true); }},
        {59, QStringLiteral("relListagemEnderecos"), enderecos,
         [](JetConnection &db) { return std::make_unique<TrelListagemEnderecos>(db, false); }},
        {79, QStringLiteral("relEnderecosETelefones"), enderecos,
         [](JetConnection &db) { return std::make_unique<TrelListagemEnderecos>(db, true); }},
        {61, QStringLiteral("relInfoContato"), QStringLiteral("grpbxOrdenaInfoContato"),
         [](JetConnection &db) { return std::make_unique<TrelInfoContato>(db); }},
    };
    for (const Ramo &ramo : tabela) {
        // The row is copied into the lambda because the table is local to Registra. The settings
        // are only referenced and must outlive the registered branches.
        ramos.Registra(ramo.tipo, [ramo, &settings, executa](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const std::unique_ptr<RelatorioDePessoas> relatorio = ramo.cria(form.Sessao().Conexao());
            relatorio->Abre(Escolhas(form, settings, ramo.grupoDeOrdem));
            form.TestaNumRegRelatorio(relatorio->NumRegistros(), [&] {
                VisualizacaoDeRelatorio::Previa(relatorio->Layout(settings), &form, executa, ramo.nomeDaJanela);
            });
        });
    }
    // The clipboard is kept as a plain pointer, so its owner must keep it alive as long as this
    // branch can run.
    ramos.Registra(30, [executa, clipboard](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        ListaEmails(form, executa, clipboard);
    });
    ramos.Registra(19, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        Carteirinha(form, settings, executa);
    });
    // The labels' order stays chosen for the whole run of the program.
    auto ordem = std::make_shared<int>(0);
    // The shared pointer makes copies of this lambda work on one and the same order, which starts
    // at 0.
    ramos.Registra(36, [&settings, executa, clipboard, ordem](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        MalaDireta(form, settings, executa, clipboard, *ordem);
    });
}
