/*
 * Registers a handler under the number of each event, team, song or agenda report. A handler first
 * calls EntregaFiltros, makes sure of any choice its report requires, reads the form into
 * ParametrosRelatEventos through Escolhas, opens the report on the session's connection and ends
 * in previa, which tests the record count before the preview. Reports that need only the filters
 * come from a table; the others have handlers of their own. The handlers keep a reference to the
 * settings, which must outlive them.
 */
#include "reports/eventos/RamosDeEventos.h"

#include "core/security/TSessao.h"
#include "core/services/MessageService.h"
#include "reports/RamosDeRelatorio.h"
#include "reports/engine/Relatorio.h"
#include "reports/engine/VisualizacaoDeRelatorio.h"
#include "reports/eventos/TrelAgendaImpressa.h"
#include "reports/eventos/TrelAjusteSom.h"
#include "reports/eventos/TrelAutoriaMusica.h"
#include "reports/eventos/TrelEventosXMusicas.h"
#include "reports/eventos/TrelMusicasExecutadas.h"
#include "reports/eventos/TrelMusicasExecutadasPelosParticipantes.h"
#include "reports/eventos/TrelMusicasXArquivos.h"
#include "reports/eventos/TrelTemasXMusicas.h"
#include "reports/eventos/TrelEquipesNosEventos.h"
#include "reports/eventos/TrelParticXFuncoesNoEvento.h"
#include "reports/eventos/TrelParticipantesXFuncoesNaMusica.h"
#include "reports/eventos/TrelParticipantesDaEquipe.h"
#include "reports/eventos/TrelResumoEvento.h"
#include "reports/eventos/TrelResumoEventoCompleto.h"
#include "reports/eventos/formRelResumoCompleto.h"
#include "reports/formRelatParamVertical.h"
#include "reports/framParametro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <memory>
#include <tuple>

namespace {

// A frame on the sheet with its box ticked: its flag and its chosen code.
void filtro(const TfrmRelatParamVertical &form, const TfraParametro *frame, bool &filtra, int &codigo)
{
    // A frame that is null or not on the current sheet counts as unticked, even if its box is
    // ticked, and its code becomes kNenhum. The flag is set first because the code depends on it.
    filtra = frame && form.NaFolha(frame->objectName()) && frame->Filtra();
    codigo = filtra ? frame->CodigoEscolhido() : ParametrosRelatEventos::kNenhum;
}

bool marcada(const TfrmRelatParamVertical &form, const char *nome)
{
    // Searching for QAbstractButton lets one lookup serve check boxes and radio buttons alike. The
    // name must match the control's object name exactly: a control that is not found reads as
    // unticked, without any message.
    const auto *caixa = form.findChild<QAbstractButton *>(QString::fromLatin1(nome));
    return caixa && caixa->isChecked();
}

void previa(TfrmRelatParamVertical &form, const RelatorioDeEventos &relatorio, const TMainSettings &settings,
            const RamosDeEventos::Executor &executa, const QString &nome)
{
    // Callers run Abre first, since the record count is read straight away. The report is a local
    // of the caller and the layout lasts until Previa returns, so both are still there while the
    // preview draws.
    form.TestaNumRegRelatorio(relatorio.NumRegistros(), [&] {
        VisualizacaoDeRelatorio::Previa(relatorio.Layout(settings), &form, executa, nome);
    });
}

void agenda(TfrmRelatParamVertical &form, const TMainSettings &settings, const RamosDeEventos::Executor &executa)
{
    TrelAgendaImpressa relatorio(form.Sessao().Conexao());
    relatorio.Abre(RamosDeEventos::Escolhas(form));
    // The report is opened before the question because the events without dates are known only
    // then. With none there is no question; otherwise any answer but Yes leaves without a preview.
    if (!relatorio.EventosSemDatas().isEmpty()
        && form.Mensagens().MessageDlg(relatorio.TextoDoAviso(), MessageService::DlgType::Confirmation,
                                       MessageService::mbYes | MessageService::mbNo)
               != MessageService::mrYes)
        return;
    previa(form, relatorio, settings, executa, QStringLiteral("relAgendaImpressa"));
}

void resumoCompleto(TfrmRelatParamVertical &form, const TMainSettings &settings, const RamosDeEventos::Executor &executa,
                    TfrmRelResumoCompleto &secoes)
{
    TfraParametro *evento = form.fraParamEvento();
    // This report is about one event, so an empty choice stops here. The filter is ticked for the
    // user, and the list gets the focus only if its frame is on the sheet.
    if (evento->TextoMostrado().isEmpty()) {
        form.Mensagens().ShowMessage(QStringLiteral("Você precisa escolher um evento!"));
        evento->SetFiltra(true);
        if (form.NaFolha(evento->objectName()))
            evento->dblcParametro()->setFocus();
        return;
    }
    // The executor that shows the preview also runs this dialog; unless it is accepted, no report
    // is opened.
    if (executa(secoes) != QDialog::Accepted)
        return;
    ParametrosRelatEventos p = RamosDeEventos::Escolhas(form);
    // Escolhas gives kNenhum when the event's box is unticked, while the check above looks only at
    // the text shown. Taking the key from the frame makes the event count either way, so this must
    // come after Escolhas.
    p.ParamCodEvento = evento->Chave().toInt();
    p.Secoes = secoes.Secoes();
    p.QuebraPorSubevento = secoes.QuebraPorSubevento();
    TrelResumoEventoCompleto relatorio(form.Sessao().Conexao(), settings);
    relatorio.Abre(p);
    previa(form, relatorio, settings, executa, QStringLiteral("relResumoEventoCompleto"));
}

// The starting team is required, and at least one team type.
bool faltaEquipeInicial(TfrmRelatParamVertical &form)
{
    TfraParametro *inicial = form.fraParamEquipeInicial();
    MessageService &mensagens = form.Mensagens();
    // The checks run in order and stop at the first failure, so the user sees one message at a
    // time. This one also enables the list and ticks the box, so that the next attempt gets as far
    // as the choice of team.
    if (!inicial->Filtra()) {
        mensagens.ShowMessage(QStringLiteral("Você precisa escolher a partir de onde quer visualizar as equipes!"));
        inicial->dblcParametro()->setEnabled(true);
        inicial->SetFiltra(true);
        return true;
    }
    // An empty text counts as missing only when the frame is on the sheet.
    if (form.NaFolha(inicial->objectName()) && inicial->TextoMostrado().isEmpty()) {
        mensagens.ShowMessage(QStringLiteral("Você precisa escolher a equipe inicial!"));
        return true;
    }
    if (form.TiposEquipe().isEmpty()) {
        mensagens.ShowMessage(QStringLiteral("Você precisa marcar pelo menos 1 tipo de equipe!"));
        return true;
    }
    return false;
}

void membros(TfrmRelatParamVertical &form, const TMainSettings &settings, const RamosDeEventos::Executor &executa)
{
    if (faltaEquipeInicial(form))
        return;
    ParametrosRelatEventos p = RamosDeEventos::Escolhas(form);
    // The starting team has a frame of its own, so its key replaces the code Escolhas took from
    // the ordinary team filter.
    p.ParamCodEquipe = form.fraParamEquipeInicial()->Chave().toInt();
    TrelParticipantesDaEquipe relatorio(form.Sessao().Conexao(), settings);
    relatorio.Abre(p);
    previa(form, relatorio, settings, executa, QStringLiteral("relParticipantesDaEquipe"));
}

} // namespace

ParametrosRelatEventos RamosDeEventos::Escolhas(const TfrmRelatParamVertical &form)
{
    // Collects what the reports share. The author's name, the event's name, the sections and the
    // break per sub-event keep their defaults here; the handlers that need them fill them in
    // afterwards.
    ParametrosRelatEventos p;
    p.FiltraPorPeriodo = form.NaFolha(QStringLiteral("grpbxPeriodo")) && form.chkFiltraPeriodo()->isChecked();
    // The dates are copied even when the period box is unticked; FiltraPorPeriodo tells whether
    // they count.
    p.DataInicial = form.dtpckDataInicial()->date();
    p.DataFinal = form.dtpckDataFinal()->date();
    filtro(form, form.fraParamEvento(), p.FiltraPorEvento, p.ParamCodEvento);
    filtro(form, form.fraParamTipoEvento(), p.FiltraPorTipoEvento, p.ParamCodTipoEvento);
    filtro(form, form.fraParamEquipe(), p.FiltraPorEquipe, p.ParamCodEquipe);
    filtro(form, form.fraParamParticipante(), p.FiltraPorParticipante, p.ParamCodParticipante);
    filtro(form, form.fraParamFuncao(), p.FiltraPorFuncao, p.ParamCodFuncao);
    filtro(form, form.fraParametroTiposFuncao(), p.FiltraPorTipoFuncao, p.ParamCodTipoFuncao);
    filtro(form, form.fraParamMusica(), p.FiltraPorMusica, p.ParamCodMusica);
    p.SoEventosDaAgenda = marcada(form, "rdbtnEventosDaAgenda");
    p.IncluiSubeventos = marcada(form, "chkIncluiSubeventos");
    p.IncluiEquipesFilhas = marcada(form, "chkIncluiEquipesFilhas");
    p.TiposEquipe = form.TiposEquipe();
    p.PessoasSemFuncao = marcada(form, "chkPessoasSemFuncao");
    p.PessoasComFuncao = marcada(form, "chkPessoasComFuncao");
    p.TiposMusica = form.TiposMusica();
    // A theme is filtered by its name, not by a code, so filtro does not serve. Without a ticked
    // frame on the sheet the flag stays false and the name empty.
    if (const TfraParametro *tema = form.fraParamTema(); tema && form.NaFolha(tema->objectName()) && tema->Filtra()) {
        p.FiltraPorTema = true;
        p.ParamTema = tema->TextoMostrado();
    }
    return p;
}

void RamosDeEventos::Registra(RamosDeRelatorio &ramos, const TMainSettings &settings, Executor executa)
{
    // The reports that read the window's filters and nothing more.
    using Cria = std::function<std::unique_ptr<RelatorioDeEventos>(JetConnection &)>;
    // Each entry has the report's number, the name its preview window gets and a function that
    // makes the report. A function is needed because the connection comes from the form, at the
    // time the report is asked for. Some classes serve two numbers and differ only in an argument:
    // TrelEquipesNosEventos for 4 and 5, TrelMusicasExecutadas for 10 and 11, TrelAjusteSom for 32
    // and 33.
    const std::tuple<quint8, const char *, Cria> simples[] = {
        {4, "relEscalasEquipes", [](JetConnection &db) {
             return std::make_unique<TrelEquipesNosEventos>(db, TrelEquipesNosEventos::Visao::PorEquipe);
         }},
        {5, "relEquipesDoEvento", [](JetConnection &db) {
             return std::make_unique<TrelEquipesNosEventos>(db, TrelEquipesNosEventos::Visao::PorEvento);
         }},
        {17, "relParticipantesXFuncoesNaMusica", [](JetConnection &db) {
             return std::make_unique<TrelParticipantesXFuncoesNaMusica>(db);
         }},
        {9, "relTemasXMusicas", [](JetConnection &db) { return std::make_unique<TrelTemasXMusicas>(db); }},
        {10, "relMusicasExecutadas", [](JetConnection &db) {
             return std::make_unique<TrelMusicasExecutadas>(db, TrelMusicasExecutadas::Por::Musica);
         }},
        {11, "relMusicasExecutadasPelaEquipe", [](JetConnection &db) {
             return std::make_unique<TrelMusicasExecutadas>(db, TrelMusicasExecutadas::Por::Equipe);
         }},
        {31, "relMusicasExecutadasPelosParticipantes", [](JetConnection &db) {
             return std::make_unique<TrelMusicasExecutadasPelosParticipantes>(db);
         }},
        {34, "relMusicasXArquivos", [](JetConnection &db) { return std::make_unique<TrelMusicasXArquivos>(db); }},
        {12, "relEventosXMusicas", [](JetConnection &db) { return std::make_unique<TrelEventosXMusicas>(db); }},
        {23, "relResumoEvento", [](JetConnection &db) { return std::make_unique<TrelResumoEvento>(db); }},
        {32, "relAjusteSom", [](JetConnection &db) { return std::make_unique<TrelAjusteSom>(db, TrelAjusteSom::Nota::Mesa); }},
        {33, "relConfigPalco", [](JetConnection &db) { return std::make_unique<TrelAjusteSom>(db, TrelAjusteSom::Nota::Palco); }},
    };
    for (const auto &[tipo, nome, cria] : simples) {
        // The table is local to this method and gone when a handler runs, so the name and the
        // function are copied into the handler.
        ramos.Registra(tipo, [&settings, executa, nome = QString::fromLatin1(nome), cria = cria](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            const std::unique_ptr<RelatorioDeEventos> relatorio = cria(form.Sessao().Conexao());
            relatorio->Abre(Escolhas(form));
            previa(form, *relatorio, settings, executa, nome);
        });
    }
    // Both numbers print the same report under the same window name; only the order of the rows,
    // passed to its constructor, differs.
    const std::pair<quint8, TrelParticXFuncoesNoEvento::Ordem> noEvento[] = {
        {18, TrelParticXFuncoesNoEvento::Ordem::PorParticipante}, {20, TrelParticXFuncoesNoEvento::Ordem::PorFuncao}};
    for (const auto &[tipo, ordem] : noEvento) {
        ramos.Registra(tipo, [&settings, executa, ordem](TfrmRelatParamVertical &form) {
            form.EntregaFiltros();
            if (form.FaltaEvento())
                return;
            ParametrosRelatEventos p = Escolhas(form);
            // As in the complete summary, the key comes straight from the frame, so the event
            // counts even with its box unticked. The name goes along for the report to show.
            p.ParamCodEvento = form.fraParamEvento()->Chave().toInt();
            p.NomeDoEvento = form.fraParamEvento()->TextoMostrado();
            TrelParticXFuncoesNoEvento relatorio(form.Sessao().Conexao(), ordem);
            relatorio.Abre(p);
            previa(form, relatorio, settings, executa, QStringLiteral("relParticXFuncoesNoEvento"));
        });
    }
    ramos.Registra(50, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        TfraParametro *autores = form.Frame(QStringLiteral("fraParamAutores"));
        // The author is passed on by the name shown, so an empty text means there is nothing to
        // look for. The handler then ticks the filter and opens the list, ready for the choice.
        if (autores->TextoMostrado().isEmpty()) {
            form.Mensagens().ShowMessage(QStringLiteral("Você precisa escolher um autor!"));
            autores->SetFiltra(true);
            autores->AbreLista();
            return;
        }
        ParametrosRelatEventos p = Escolhas(form);
        p.NomeDoAutor = autores->TextoMostrado();
        TrelAutoriaMusica relatorio(form.Sessao().Conexao());
        relatorio.Abre(p);
        previa(form, relatorio, settings, executa, QStringLiteral("relAutoriaMusica"));
    });
    ramos.Registra(6, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        agenda(form, settings, executa);
    });
    // The dialog's ticks last for the whole run.
    auto secoes = std::make_shared<std::unique_ptr<TfrmRelResumoCompleto>>();
    // A handler stored as a std::function must be copyable, which a unique_ptr is not. The shared
    // pointer around it lets all copies of the handler use the same dialog.
    ramos.Registra(35, [&settings, executa, secoes](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        // The dialog is built at the first request and kept, so registering the reports creates no
        // window.
        if (!*secoes)
            *secoes = std::make_unique<TfrmRelResumoCompleto>();
        resumoCompleto(form, settings, executa, **secoes);
    });
    ramos.Registra(3, [&settings, executa](TfrmRelatParamVertical &form) {
        form.EntregaFiltros();
        // The checks on the starting team and the team types run inside membros, before any report
        // is made.
        membros(form, settings, executa);
    });
}
