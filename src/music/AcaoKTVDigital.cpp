/*
 * Runs two checks in turn, asks for the source folder and hands it to the callback that opens the
 * import window. A failed check shows its message and ends the action there. An empty folder from
 * the question means the user gave up, and then no window opens.
 */
#include "music/AcaoKTVDigital.h"

#include "core/services/MessageService.h"
#include "core/settings/SharedSettings.h"
#include "music/ImportacaoKTV.h"

#include <QFileInfo>

void AcaoKTVDigital::KTVDigital1Click()
{
    // The result -9999 stands for no hymnal found, so the import ends before the settings file is
    // looked at.
    if (ImportacaoKTV::LocalizaHinario(m_ctx.db) == -9999) {
        m_ctx.mensagens.ShowMessage(
            QStringLiteral("Impossível importar qualquer informação do KTV pois você precisa ter cadastrado um hinário com "
                           "o nome \"Kantoval\". Cadastre ou altere o nome deste hinário de forma que fique escrito "
                           "exatamente como descrito acima e tente novamente."));
        return;
    }
    const QString ini = m_ctx.caminhoIniRemoto();
    if (ini.isEmpty() || !QFileInfo::exists(ini)) {
        m_ctx.mensagens.ShowMessage(SharedSettings::MensagemInacessivel(ini));
        return;
    }
    const QString origem = escolhePasta();
    if (!origem.isEmpty())
        m_ctx.abreJanela(origem);
}

QString AcaoKTVDigital::escolhePasta()
{
    for (;;) {
        const QString pasta = m_ctx.mensagens.ExistingFolder(
            QStringLiteral("Selecione o caminho dos arquivos onde se encontra o KTV Digital"), QString());
        if (pasta.isEmpty()) {
            m_ctx.mensagens.ShowMessage(
                QStringLiteral("Importação cancelada. Para reiniciá-la clique novamente no menu "
                               "Utilitários/Importação/KTV Digital e escolha o local dos arquivos (CD ou pasta)."));
            return QString();
        }
        // The recognised folder is passed on, not the one picked; empty means it was not
        // recognised.
        const QString origem = ImportacaoKTV::PastaOrigem(pasta);
        if (!origem.isEmpty())
            return origem;
        // An answer other than Yes leaves without the restart hint shown above.
        if (m_ctx.mensagens.MessageDlg(QStringLiteral("O local escolhido não contém o CD do KTV Digital. Deseja escolher "
                                                      "outro local e continuar o processo de importação?"),
                                       MessageService::DlgType::Confirmation,
                                       MessageService::mbYes | MessageService::mbNo) != MessageService::mrYes)
            return QString();
    }
}
