/*
 * Inserts text into an event's shared order of service without overwriting what another station
 * did. Insere edits a copy in memory through the caller's callback, then takes the lock entry,
 * looks again for another holder, compares the stored bytes with those first read, and only then
 * writes. The entry is not held while the callback runs, so the checks after it decide whether the
 * copy may be stored.
 */
#include "events/ArquivoDaOrdemDeCulto.h"

#include "core/db/JetLockFile.h"
#include "core/helpers/AtomicFileWriter.h"
#include "core/richtext/RtfPlainText.h"
#include "core/richtext/RtfReader.h"
#include "core/richtext/RtfWriter.h"
#include "core/services/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A file that cannot be opened reads as empty, so an event with no file yet compares equal in both
// reads of Insere.
QByteArray conteudo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

ArquivoDaOrdemDeCulto::ArquivoDaOrdemDeCulto(const QString &arquivo, MessageService &mensagens, QString estacao,
                                             QString usuario)
    : m_arquivo(arquivo), m_mensagens(mensagens), m_estacao(std::move(estacao)), m_usuario(std::move(usuario))
{
}

bool ArquivoDaOrdemDeCulto::alteradoEmOutraEstacao(const JetLockFile &trava)
{
    if (!trava.HeldElsewhere())
        return false;
    m_mensagens.ShowMessage(QStringLiteral("A ordem de culto deste evento está aberta para alteração em outra "
                                           "estação. Nada foi incluído: tente novamente depois que o evento for "
                                           "salvo ou cancelado por lá."));
    return true;
}

bool ArquivoDaOrdemDeCulto::Insere(int posicao, const std::function<bool(QTextCursor &)> &escreve)
{
    JetLockFile trava(m_arquivo);
    if (alteradoEmOutraEstacao(trava))
        return false;
    const QByteArray lido = conteudo(m_arquivo);
    QTextDocument texto;
    if (RtfReader::LooksLikeRtf(lido))
        RtfReader::Read(lido, texto);
    else
        texto.setPlainText(RtfPlainText::FromStored(lido));
    QTextCursor cursor(&texto);
    // The document counts its closing paragraph mark, so the last position is one less: "Culto"
    // counts 6 and position 99 becomes 5.
    cursor.setPosition(qBound(0, posicao, texto.characterCount() - 1));
    if (!escreve(cursor))
        return false;
    // The entry is taken before the last look, so no station begins changing
    // the event between that look and the write.
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    const bool travado = trava.Acquire(m_estacao, m_usuario);
    // Asked before travado, so an entry lost to another station is not blamed on the folder.
    if (alteradoEmOutraEstacao(trava))
        return false;
    if (!travado) {
        m_mensagens.ShowMessage(QStringLiteral("Não foi possível reservar a ordem de culto do evento para a inclusão "
                                               "(a pasta \"%1\" não permite). Nada foi incluído.")
                                    .arg(QDir::toNativeSeparators(QFileInfo(m_arquivo).absolutePath())));
        return false;
    }
    // Catches a station that saved and let go of the file while the callback ran.
    if (conteudo(m_arquivo) != lido) {
        m_mensagens.ShowMessage(QStringLiteral("A ordem de culto deste evento foi gravada em outra estação enquanto a "
                                               "inclusão era escolhida. Nada foi incluído: inclua de novo sobre o texto "
                                               "atual."));
        return false;
    }
    QString erro;
    if (!AtomicFileWriter::WriteFile(m_arquivo, RtfWriter::Write(texto), &erro)) {
        m_mensagens.ShowMessage(QStringLiteral("Não foi possível gravar a ordem de culto: %1").arg(erro));
        return false;
    }
    return true;
}
