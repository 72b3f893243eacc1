/*
 * Runs a mail merge from the menu click to the closing messages. Cartas1Click loads the template
 * through abreModelo, then shows the parameter window, which blocks until it closes. While it is
 * open, Executa queries the people and leaves a request in m_pedido; back in Cartas1Click, gera
 * runs that request. So m_pedido links the window to the run, and an empty one means the user gave
 * up. The template and its path last from abreModelo to the end of the click, and Executa relies
 * on both being set.
 */
#include "reports/cartas/GeracaoAutomaticaDeDocumentos.h"

#include "core/db/JetConnection.h"
#include "core/frames/U_OV_Arquivos.h"
#include "core/frames/formVisualizaMemo.h"
#include "core/interfaces/VariaveisDasCartas.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "reports/ParametrosDosRelatorios.h"
#include "reports/cartas/ConsultaDasCartas.h"
#include "reports/cartas/ImpressaoDeCartas.h"
#include "reports/cartas/PastaDeTrabalho.h"
#include "reports/cartas/formProgressoCartas.h"
#include "reports/formRelatParamVertical.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QString kFaltamInformacoes = QStringLiteral(
    "Algumas informações não puderam ser substituídas por falta de sua presença no cadastro de pessoas. Você verá a "
    "lista completa em seguida. A não ser que esteja criando algum documento com informações que deverão ser "
    "entregues para que sejam alteradas ou completadas com finalidades como recadastramento, ou algo do tipo, não "
    "deixe de verificar esta lista pois você poderá estar entregando documentos incompletos para seus destinatários.");

// A box that the form does not have counts as unticked.
bool marcada(const TfrmRelatParamVertical &form, const char *nome)
{
    const auto *caixa = form.findChild<QCheckBox *>(QLatin1String(nome));
    return caixa && caixa->isChecked();
}

} // namespace

GeracaoAutomaticaDeDocumentos::GeracaoAutomaticaDeDocumentos(Contexto contexto) : m_ctx(std::move(contexto)) {}

const QStringList &GeracaoAutomaticaDeDocumentos::Recusadas()
{
    static const QStringList recusadas = {QStringLiteral("<EscalaDeEquipe>"), QStringLiteral("<LiturgiaDoEvento>"),
                                          QStringLiteral("<TodosOsRecursosTecnicos>")};
    return recusadas;
}

QString GeracaoAutomaticaDeDocumentos::MensagemDeRecusa(const QString &variavel)
{
    return QStringLiteral("A variável \"%1\" não pode ser utilizada na criação de documentos, apenas de e-mails!")
        .arg(variavel);
}

void GeracaoAutomaticaDeDocumentos::Cartas1Click()
{
    // Both the provider and the object it returns may be null; the click then does nothing.
    VariaveisDasCartas *variaveis = m_ctx.variaveis ? m_ctx.variaveis() : nullptr;
    if (!variaveis)
        return;
    const QString caminho = m_ctx.sessao.Mensagens().OpenFileName(QStringLiteral("Escolha do modelo de documento"),
                                                                  m_ctx.settings ? m_ctx.settings->PastaCartas() : QString(),
                                                                  QStringLiteral("Arquivos Rich Text (*.rtf)"));
    // The order matters: a cancelled chooser gives an empty path, and abreModelo runs last because
    // it reports its own errors to the user.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile() || !abreModelo(caminho, *variaveis))
        return;
    // The questions depend on the template's text, so they can only be asked once it is loaded;
    // they come before the window so that the answers are there when the letters are made.
    variaveis->PerguntaValores(m_modelo.TextoSimples());
    // Cleared before the window opens, so that a request found afterwards can only come from this
    // showing.
    m_pedido.reset();
    m_ctx.parametros.TipoRelatChamado = kTipo;
    m_ctx.mostraParametros();
    // A cancelled window leaves nothing behind: no run, no file, no template kept.
    std::optional<Pedido> pedido = std::move(m_pedido);
    // Moving out of an optional leaves it engaged with an emptied Pedido, so only this reset makes
    // it empty again.
    m_pedido.reset();
    if (pedido)
        gera(*variaveis, std::move(*pedido));
    m_modelo = ModeloDeCarta();
    m_caminhoDoModelo.clear();
}

// Loads the template and prepares it with the variables it uses. A false return means that the
// user has been told why and that m_caminhoDoModelo was not set.
bool GeracaoAutomaticaDeDocumentos::abreModelo(const QString &caminho, VariaveisDasCartas &variaveis)
{
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    QFile arquivo(caminho);
    QString erro;
    if (!arquivo.open(QIODevice::ReadOnly)) {
        mensagens.MessageDlg(QStringLiteral("Não foi possível abrir o modelo \"%1\".").arg(caminho),
                             MessageService::DlgType::Error, MessageService::mbOK);
        return false;
    }
    if (!m_modelo.Le(arquivo.readAll(), &erro)) {
        mensagens.MessageDlg(QStringLiteral("O modelo \"%1\" não pôde ser lido: %2").arg(caminho, erro),
                             MessageService::DlgType::Error, MessageService::mbOK);
        return false;
    }
    QStringList emUso = variaveis.EmUso(m_modelo.TextoSimples());
    for (const QString &recusada : Recusadas()) {
        // A refused variable does not reject the template: it is dropped from the list, however
        // often it occurs, with one message, and the rest goes on to Prepara.
        if (emUso.removeAll(recusada) > 0)
            mensagens.ShowMessage(MensagemDeRecusa(recusada));
    }
    m_modelo.Prepara(emUso);
    // Set last, because a non-empty path is what tells Executa that a template is ready.
    m_caminhoDoModelo = caminho;
    return true;
}

void GeracaoAutomaticaDeDocumentos::Executa(TfrmRelatParamVertical &form)
{
    VariaveisDasCartas *variaveis = m_ctx.variaveis ? m_ctx.variaveis() : nullptr;
    // Kind 55 may be confirmed without a template loaded by Cartas1Click; there is nothing to fill
    // then, so the window just closes.
    if (!variaveis || m_caminhoDoModelo.isEmpty()) {
        form.Fecha();
        return;
    }
    const ConsultaDasCartas::Sql sql =
        ConsultaDasCartas::Monta(variaveis->ConsultaDePessoas(), form.CriteriosDePessoasEscolhidos());
    Pedido pedido;
    // The result is kept in the request, so that the run can use it after the window has closed.
    pedido.pessoas = m_ctx.sessao.Conexao().Query(sql.texto, sql.valores);
    pedido.linhas = ConsultaDasCartas::Aceitas(pedido.pessoas, m_ctx.parametros);
    // The boxes are read now, while the form is still open, because gera has no access to it.
    pedido.opcoes.salvar = marcada(form, "chkDocumentoSalva");
    pedido.opcoes.imprimir = marcada(form, "chkDocumentoImprime");
    // Opening the folder makes sense only if letters are saved, so that box is ignored without the
    // saving one.
    pedido.abrirPasta = pedido.opcoes.salvar && marcada(form, "chkDocumentosAbrirPasta");
    // The callback holds the local request by reference and moves it away, so it has to run before
    // Executa returns. If it is not called, m_pedido stays empty and no letters are made.
    form.TestaNumRegRelatorio(pedido.linhas.size(), [&] {
        m_pedido = std::move(pedido);
        form.Fecha();
    });
}

std::unique_ptr<QPagedPaintDevice> GeracaoAutomaticaDeDocumentos::impressora()
{
    // A chooser that was set replaces the dialog completely; null means cancelled in both cases.
    if (m_escolheImpressora)
        return m_escolheImpressora();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialogo(printer.get(), m_ctx.sessao.Mensagens().parentWindow());
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

// Settles everything that can stop the run (folder, check question, printer) before the first
// letter is made, then runs and reports. The result is cleared first, so an early return leaves an
// empty outcome and not that of the previous run.
void GeracaoAutomaticaDeDocumentos::gera(VariaveisDasCartas &variaveis, Pedido pedido)
{
    MessageService &mensagens = m_ctx.sessao.Mensagens();
    m_resultado = {};
    QString pasta;
    if (pedido.opcoes.salvar) {
        QString erro;
        // An empty path means failure, with the reason in erro; no question has been asked yet at
        // that point.
        pasta = PastaDeTrabalho::Garante(m_caminhoDoModelo, &erro);
        if (pasta.isEmpty()) {
            mensagens.MessageDlg(erro, MessageService::DlgType::Error, MessageService::mbOK);
            return;
        }
    }
    pedido.opcoes.verificar =
        mensagens.MessageDlg(QStringLiteral("Deseja verificar a ausência de alguma informação nos documentos que serão "
                                            "gerados?"),
                             MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        == MessageService::mrYes;
    // The print job works on the device, so the device is declared first and is destroyed last on
    // each way out.
    std::unique_ptr<QPagedPaintDevice> dispositivo;
    std::unique_ptr<ImpressaoDeCartas> impressao;
    if (pedido.opcoes.imprimir) {
        dispositivo = impressora();
        // Cancelling the printer gives up the whole run, including the saving.
        if (!dispositivo)
            return;
        impressao = std::make_unique<ImpressaoDeCartas>(*dispositivo);
        if (!impressao->Pronta()) {
            mensagens.MessageDlg(QStringLiteral("Não foi possível iniciar a impressão dos documentos."),
                                 MessageService::DlgType::Error, MessageService::mbOK);
            return;
        }
    }
    std::unique_ptr<TfrmProgressoCartas> janela;
    auto progresso = m_progresso;
    // The progress window is created only when no callback was set; its own callback refers to
    // janela, which therefore has to stay alive until Executa returns.
    if (!progresso) {
        janela = std::make_unique<TfrmProgressoCartas>(m_ctx.tituloDoPrograma, pedido.linhas.size(),
                                                       mensagens.parentWindow());
        janela->show();
        progresso = [&janela](int feitas, int total, const QString &nome) { return janela->Avanca(feitas, total, nome); };
    }
    // The printing callback uses impressao without a test: it is null when printing was not
    // chosen, but Executa calls back only with opcoes.imprimir set.
    const GeracaoDeCartas::Contexto ctx{variaveis, m_modelo, m_caminhoDoModelo, pasta,
                                        [this] { return m_ctx.sessao.DataHoraSistema(); }, progresso,
                                        [&impressao](const QByteArray &carta) { impressao->Imprime(carta); }};
    m_resultado = GeracaoDeCartas::Executa(ctx, pedido.pessoas, pedido.linhas, pedido.opcoes);
    // The print job ends and the window goes before anything is said.
    impressao.reset();
    janela.reset();
    // An error takes precedence over a stop, so the user gets one message at most here.
    if (!m_resultado.erro.isEmpty())
        mensagens.MessageDlg(m_resultado.erro, MessageService::DlgType::Error, MessageService::mbOK);
    else if (m_resultado.parada)
        mensagens.ShowMessage(QStringLiteral("Geração interrompida: %1 de %2 documentos gerados.")
                                  .arg(m_resultado.feitas)
                                  .arg(pedido.linhas.size()));
    // The header counts in the size, so a filled list does not by itself mean a missing value; the
    // list is shown from three entries on, also after a stopped or failed run.
    if (pedido.opcoes.verificar && m_resultado.faltantes.size() > 2)
        mostraFaltantes(m_resultado.faltantes);
    // One saved letter is enough to open the folder, even if the run ended early.
    if (pedido.abrirPasta && !m_resultado.arquivos.isEmpty())
        abrePasta(pasta);
}

void GeracaoAutomaticaDeDocumentos::mostraFaltantes(const QStringList &faltantes)
{
    m_ctx.sessao.Mensagens().ShowMessage(kFaltamInformacoes);
    const QString texto = faltantes.join(u'\n');
    if (m_mostraFaltantes) {
        m_mostraFaltantes(texto);
        return;
    }
    TfrmVisualizaMemo janela(m_ctx.clipboard, m_ctx.tituloDoPrograma, m_ctx.sessao.Mensagens().parentWindow());
    janela.SetTexto(texto);
    janela.exec();
}

void GeracaoAutomaticaDeDocumentos::abrePasta(const QString &pasta)
{
    // Without a process service the folder is silently not opened.
    if (m_ctx.processos && !U_OV_Arquivos::ExecExplorer(*m_ctx.processos, pasta))
        m_ctx.sessao.Mensagens().MessageDlg(QStringLiteral("Não foi possível abrir a pasta \"%1\".").arg(pasta),
                                            MessageService::DlgType::Error, MessageService::mbOK);
}
