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

ArquivoDaOrdemDeCulto::ArquivoDaOrdemDeCulto(const QString &arquivo, MessageService &mensagens, QString estacao,
                                             QString usuario)
    : m_arquivo(arquivo), m_mensagens(mensagens), m_estacao(std::move(estacao)), m_usuario(std::move(usuario))
{
}

bool ArquivoDaOrdemDeCulto::Insere(int posicao, const std::function<bool(QTextCursor &)> &escreve)
{
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    JetLockFile trava(m_arquivo);
    // Taken before the check, so no station can begin changing the event
    // between the check and the write.
    const bool travado = trava.Acquire(m_estacao, m_usuario);
    if (trava.HeldElsewhere()) {
        m_mensagens.ShowMessage(QStringLiteral("A ordem de culto deste evento está aberta para alteração em outra "
                                               "estação. Nada foi incluído: tente novamente depois que o evento for "
                                               "salvo ou cancelado por lá."));
        return false;
    }
    if (!travado) {
        m_mensagens.ShowMessage(QStringLiteral("Não foi possível reservar a ordem de culto do evento para a inclusão "
                                               "(a pasta \"%1\" não permite). Nada foi incluído.")
                                    .arg(QDir::toNativeSeparators(QFileInfo(m_arquivo).absolutePath())));
        return false;
    }
    QTextDocument texto;
    QFile arquivo(m_arquivo);
    if (arquivo.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = arquivo.readAll();
        if (RtfReader::LooksLikeRtf(bytes))
            RtfReader::Read(bytes, texto);
        else
            texto.setPlainText(RtfPlainText::FromStored(bytes));
        arquivo.close();
    }
    QTextCursor cursor(&texto);
    cursor.setPosition(qBound(0, posicao, texto.characterCount() - 1));
    if (!escreve(cursor))
        return false;
    QString erro;
    if (!AtomicFileWriter::WriteFile(m_arquivo, RtfWriter::Write(texto), &erro)) {
        m_mensagens.ShowMessage(QStringLiteral("Não foi possível gravar a ordem de culto: %1").arg(erro));
        return false;
    }
    return true;
}
