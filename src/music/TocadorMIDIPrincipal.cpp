/*
 * Plays the selected song through a MediaPlayerMIDI that is made at the first load and kept for
 * the following ones. Play loads the selected file if the player does not already hold it, then
 * starts a one-second timer; each tick advances the player, checks for the end and stops when the
 * piece is over. Imported files play from a copy with a fixed name, so the player must close that
 * copy before it is replaced or deleted. The signal mudou tells the window to read the state
 * again.
 */
#include "music/TocadorMIDIPrincipal.h"

#include "core/services/MessageService.h"
#include "mainwindow/nodes/TArqMusical.h"
#include "music/ExtratorZip.h"
#include "music/MediaPlayerMIDI.h"
#include "music/TabelaHinariosImp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {
const QString kTituloParado = QStringLiteral(" Song Player ");
} // namespace

TocadorMIDIPrincipal::TocadorMIDIPrincipal(Contexto contexto, QObject *parent)
    : QObject(parent), m_ctx(std::move(contexto)), m_titulo(kTituloParado)
{
    // Only the interval is set here; the timer starts with Play.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TocadorMIDIPrincipal::Timer1Timer);
}

TocadorMIDIPrincipal::~TocadorMIDIPrincipal()
{
    // The player goes first because the copy deleted next may be the file it holds.
    m_player.reset();
    ExtratorZip::RemoveArquivo(QDir(m_ctx.pastaTemporaria).filePath(NomeDaCopia()));
}

bool TocadorMIDIPrincipal::Tocando() const
{
    return m_player && m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Tocando;
}

bool TocadorMIDIPrincipal::PlayHabilitado() const
{
    // A stopped or paused player can resume its own file even when nothing is selected.
    if (m_player && (m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Parado
                     || m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Pausado))
        return true;
    // Play loads the selected file when the player holds none.
    const TArqMusical *no = m_ctx.selecionado ? m_ctx.selecionado() : nullptr;
    return !Tocando() && no && !no->Caminho().isEmpty();
}

bool TocadorMIDIPrincipal::ControlesHabilitados() const
{
    return m_player && (m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Tocando
                        || m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Pausado);
}

int TocadorMIDIPrincipal::Posicao() const
{
    return m_player ? m_player->Posicao() : 0;
}

int TocadorMIDIPrincipal::Maximo() const
{
    // Without a file or a length, the bar still gets a range of 50, with the matching tenth, 5, in
    // Frequencia.
    return m_player && m_player->Comprimento() > 0 ? m_player->Comprimento() : 50;
}

int TocadorMIDIPrincipal::Frequencia() const
{
    // A tenth of the length, rounded to the nearest: 183 gives 18 and 185 gives 19.
    return m_player && m_player->Comprimento() > 0 ? int(std::lround(m_player->Comprimento() / 10.0)) : 5;
}

bool TocadorMIDIPrincipal::Repete() const
{
    return m_repete;
}

bool TocadorMIDIPrincipal::preparaPlayer()
{
    if (!m_player) {
        // The sound font is asked for when the player is made, so a later change of it does not
        // reach a player already in use.
        m_player = std::make_unique<MediaPlayerMIDI>(m_ctx.soundFont ? m_ctx.soundFont() : QString());
        // Repeat may have been switched before there was a player; the new one takes the
        // remembered choice.
        m_player->DefineRepeticao(m_repete);
    }
    if (m_player->Pronto())
        return true;
    m_ctx.mensagens.ShowMessage(m_player->Erro());
    // A player that is not ready is dropped, so the next load builds another and asks for the
    // sound font again.
    m_player.reset();
    return false;
}

bool TocadorMIDIPrincipal::abre(const QString &caminho)
{
    m_timer.stop();
    if (!preparaPlayer())
        return false;
    if (!m_player->Abre(caminho)) {
        m_ctx.mensagens.ShowMessage(m_player->Erro());
        return false;
    }
    m_carregouMIDI = true;
    // This flag means that a file was loaded, not that it sounds: pause and stop leave it true and
    // Libera clears it. Tocando() asks the player itself.
    m_tocandoMIDI = true;
    return true;
}

bool TocadorMIDIPrincipal::CarregaMIDI(bool importado, const QString &arquivoZip, const QString &caminho)
{
    // Cleared first, so that a failed load leaves it false; abre sets it again on success.
    m_carregouMIDI = false;
    const bool carregou = importado ? carregaImportado(arquivoZip, caminho) : abre(caminho);
    emit mudou();
    return carregou;
}

bool TocadorMIDIPrincipal::carregaImportado(const QString &arquivoZip, const QString &caminho)
{
    // The file is closed before extraction because the new copy takes the same name as the one the
    // player may still hold.
    if (m_player)
        m_player->Fecha();
    ExtratorZip extrator;
    const QString copia = extrator.ExtraiComo(QFileInfo(caminho).fileName(), m_ctx.pastaImportacao() + arquivoZip,
                                              m_ctx.pastaTemporaria, NomeDaCopia());
    if (!copia.isEmpty())
        return abre(copia);
    // An empty Extraido() means that nothing came out of the archive; otherwise the file came out
    // but could not be given the copy's name.
    if (extrator.Extraido().isEmpty())
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(caminho));
    else
        m_ctx.mensagens.ShowMessage(QStringLiteral("Não foi possível copiar o arquivo \"%1\" para \"%2\"!")
                                        .arg(extrator.Extraido(), QDir(m_ctx.pastaTemporaria).filePath(NomeDaCopia())));
    return false;
}

bool TocadorMIDIPrincipal::arquivoZipDe(const TArqMusical &no, QString &arquivoZip) const
{
    // A file that is not imported succeeds with an empty archive name, which CarregaMIDI then
    // ignores.
    arquivoZip.clear();
    if (!no.Importado())
        return true;
    const auto linha = m_ctx.hinariosImp.DadosArquivoImportado(no.CodTipoArqHinImp());
    if (!linha) {
        m_ctx.mensagens.ShowMessage(TabelaHinariosImp::MensagemSemDados(no.CodTipoArqHinImp()));
        return false;
    }
    arquivoZip = linha->NomeArqZip;
    return true;
}

bool TocadorMIDIPrincipal::carregaSelecionado(const TArqMusical &no)
{
    QString arquivoZip;
    if (!arquivoZipDe(no, arquivoZip))
        return false;
    // The path kept is the song's own, not the temporary copy's, because Play compares it with the
    // selection. It is set before loading so that whoever answers mudou already sees it.
    m_arquivoMIDICarregado = no.Caminho();
    if (!CarregaMIDI(no.Importado(), arquivoZip, no.Caminho())) {
        // What failed to load is not held: the next Play tries again.
        m_arquivoMIDICarregado.clear();
        return false;
    }
    m_tocadorMIDI = NomeDoTocador();
    return true;
}

void TocadorMIDIPrincipal::tlbtnMIDIPlayClick()
{
    const TArqMusical *no = m_ctx.selecionado ? m_ctx.selecionado() : nullptr;
    // A player may exist and hold no file, as after Libera, so its state is checked as well as the
    // pointer.
    const bool semArquivo = !m_player || m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Vazio;
    // The file the player holds is played again without reloading it; another
    // selected file, or none held, is loaded first.
    if (no && (semArquivo || no->Caminho() != m_arquivoMIDICarregado)) {
        if (!carregaSelecionado(*no))
            return;
    } else if (semArquivo) {
        return;
    }
    // With nothing selected, the title falls back on the name of the file still held.
    m_titulo = QStringLiteral(" Song Player - ") + (no ? no->Nome() : QFileInfo(m_arquivoMIDICarregado).fileName())
        + QLatin1Char(' ');
    // Without a sound card the piece still runs, silently.
    if (m_ctx.saidaDeSom)
        m_player->LigaSaidaDeAudio();
    m_player->Toca();
    m_timer.start();
    emit mudou();
}

void TocadorMIDIPrincipal::actArqMIDITocaExecute()
{
    const TArqMusical *no = m_ctx.selecionado ? m_ctx.selecionado() : nullptr;
    // Loads even when the player already holds this file; Play then finds the path recorded and
    // does not load it a second time.
    if (!no || !carregaSelecionado(*no))
        return;
    tlbtnMIDIPlayClick();
}

void TocadorMIDIPrincipal::tlbtnMIDIPauseClick()
{
    if (!m_player)
        return;
    // The timer is left running during a pause, so the ticks go on.
    m_player->Pausa();
    emit mudou();
}

void TocadorMIDIPrincipal::tlbtnMIDIStopClick()
{
    // Stop keeps the file in the player, so the next Play needs no reload.
    m_timer.stop();
    if (m_player)
        m_player->Para();
    m_titulo = kTituloParado;
    emit mudou();
}

void TocadorMIDIPrincipal::tlbtnMIDIReverseClick()
{
    if (!m_player)
        return;
    m_player->Retrocede();
    emit mudou();
}

void TocadorMIDIPrincipal::tlbtnMIDIForwardClick()
{
    if (!m_player)
        return;
    m_player->Avanca();
    emit mudou();
}

void TocadorMIDIPrincipal::tlbtnMIDIBackAndPlayAgainClick(bool repete)
{
    // Kept here too, for a player made later.
    m_repete = repete;
    if (m_player)
        m_player->DefineRepeticao(repete);
    emit mudou();
}

void TocadorMIDIPrincipal::Timer1Timer()
{
    if (!m_player)
        return;
    // The clock is followed before the end is checked, so the check sees the current position.
    m_player->AcompanhaRelogio();
    m_player->VerificaFim();
    if (m_player->EstadoAtual() == MediaPlayerMIDI::Estado::Parado) {
        // Stopping resets the title and emits mudou itself, hence the return.
        tlbtnMIDIStopClick();
        return;
    }
    emit mudou();
}

void TocadorMIDIPrincipal::MudouPagina()
{
    // A paused piece is not stopped by a change of page, since Tocando() is false for it.
    if (Tocando())
        tlbtnMIDIStopClick();
    m_carregouMIDI = false;
}

void TocadorMIDIPrincipal::Libera()
{
    // The order matters: no more ticks, then the file is closed, then its copy is deleted. The
    // player object itself stays for the next load.
    m_timer.stop();
    if (m_player)
        m_player->Fecha();
    ExtratorZip::RemoveArquivo(QDir(m_ctx.pastaTemporaria).filePath(NomeDaCopia()));
    m_tocandoMIDI = false;
    m_carregouMIDI = false;
    m_titulo = kTituloParado;
    emit mudou();
}
