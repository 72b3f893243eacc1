/*
 * Offers a menu that inserts a song into an event's order of service, either in the open editor or
 * in the stored file. Both actions lead to actLiturgiaNovoExecute, which picks the target from the
 * data module's state and leaves the insertion to the callback m_insere. The module's eventoMudou
 * signal keeps the actions enabled or disabled to match the current event.
 */
#include "events/PopUpLiturgia.h"

#include "core/frames/EdicaoRTF.h"
#include "core/frames/framRTFQuorvelle.h"
#include "core/security/TSessao.h"
#include "events/ArquivoDaOrdemDeCulto.h"
#include "events/dtmProgramacao.h"

#include <QAction>
#include <QMenu>
#include <QSysInfo>

// The frame is the parent of this object and of the menu, so both are destroyed with it; the data
// module and the session are references that must outlive them.
PopUpLiturgia::PopUpLiturgia(TdmProgramacao &dm, TSessao &sessao, TfraRTFQuorvelle &frame, InsereMusica insere)
    : QObject(&frame), m_dm(dm), m_sessao(sessao), m_frame(frame), m_insere(std::move(insere)),
      m_menu(new QMenu(&frame))
{
    m_menu->setObjectName(QStringLiteral("pumLiturgia"));
    const struct
    {
        const char *nome, *caption, *hint;
    } itens[] = {
        {"actLiturgiaNovoCantico", "Adiciona Cântico...", "Adiciona título do cântico e sua letra à liturgia"},
        {"actLiturgiaNovoHino", "Adiciona Hino...", "Adiciona título do hino e sua letra à liturgia"},
    };
    for (const auto &item : itens) {
        QAction *a = m_menu->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.nome));
        a->setToolTip(QString::fromUtf8(item.hint));
        a->setStatusTip(a->toolTip());
        // The song type comes from the end of the action's name: 0 for "Hino", 1 otherwise.
        // Renaming an action can therefore change what it inserts.
        const int tipo = QByteArray(item.nome).endsWith("Hino") ? 0 : 1;
        connect(a, &QAction::triggered, this, [this, tipo] { actLiturgiaNovoExecute(tipo); });
    }
    connect(&m_dm, &TdmProgramacao::eventoMudou, this, [this] { habilita(); });
    habilita();
}

QAction *PopUpLiturgia::acao(const QString &nome) const
{
    // Looks the action up by object name and gives null when there is none.
    return m_menu->findChild<QAction *>(nome);
}

// An event shown or being edited can take a song.
void PopUpLiturgia::habilita()
{
    // The editing test comes first because a new event may have no code yet.
    const bool temEvento = m_dm.EditandoEvento() || m_dm.CampoEvento(QStringLiteral("Codigo")).toInt() > 0;
    for (QAction *a : m_menu->actions())
        a->setEnabled(temEvento);
}

void PopUpLiturgia::actLiturgiaNovoExecute(int tipoMusica)
{
    const int codigo = m_dm.CampoEvento(QStringLiteral("Codigo")).toInt();
    EdicaoRTF *texto = m_frame.rchedtDesc();
    TfrmInsereMusicaNaLiturgia::Destino destino;
    // An event without a code is passed on as 0.
    destino.codEvento = codigo > 0 ? codigo : 0;
    destino.arvoreDeEventos = true;
    // While editing, the song goes into the text box through its live cursor, and the file is not
    // touched here.
    if (m_dm.EditandoEvento()) {
        destino.cursor = texto->textCursor();
        destino.eventoEmEdicao = true;
        m_insere(destino, tipoMusica, m_frame.window());
        return;
    }
    if (codigo <= 0)
        return;
    ArquivoDaOrdemDeCulto arquivo(m_dm.ArquivoLiturgia(codigo), m_sessao.Mensagens(), QSysInfo::machineHostName(),
                                  m_sessao.Usuario().userName);
    // Insere supplies a cursor of its own, which replaces the box's; the box contributes just the
    // position. The callback's result goes back to Insere.
    const bool gravou = arquivo.Insere(texto->textCursor().position(), [&](QTextCursor &cursor) {
        destino.cursor = cursor;
        return m_insere(destino, tipoMusica, m_frame.window());
    });
    if (gravou)
        m_dm.AbreEvento(codigo);  // the page shows the file as it is now
}
