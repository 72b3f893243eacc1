#include "music/TextoImportado.h"

#include "core/services/MessageService.h"
#include "music/ExtratorZip.h"
#include "music/TabelaHinariosImp.h"

#include <QDir>
#include <QFileInfo>

TextoImportado::TextoImportado(MessageService &mensagens, std::function<QString()> pastaImportacao,
                               QString pastaTemporaria)
    : m_mensagens(mensagens), m_pastaImportacao(std::move(pastaImportacao)), m_pastaTemporaria(std::move(pastaTemporaria))
{
}

QString TextoImportado::CarregaArquivoParaEditorRTF(const QString &caminho) const
{
    const QString extensao = QFileInfo(caminho).suffix().toUpper();
    if (extensao != QLatin1String("RTF") && extensao != QLatin1String("TXT"))
        return QString();
    ExtratorZip extrator;
    const QString copia = extrator.ExtraiComo(QFileInfo(caminho).fileName(),
                                              m_pastaImportacao() + TabelaHinariosImp::RetornaZipDoRTF(caminho),
                                              m_pastaTemporaria, NomeDaCopia());
    if (copia.isEmpty())
        m_mensagens.ShowMessage(
            QStringLiteral("Não foi possível extrair o arquivo \"%1\"!").arg(QDir::toNativeSeparators(caminho)));
    return copia;
}
