/*
 * Finds the shared ini file this station edits, checks two fields of its editor and writes the
 * keys that need special handling. Localiza starts from the local settings and follows the station
 * type to a path; it returns either that path or an error text, the other being empty. The checks
 * return an empty string when there is nothing to say, so callers test for emptiness.
 */
#include "tools/settings/TdmGensetter.h"

#include "core/settings/LocalSettings.h"

#include <QFileInfo>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString semArquivo()
{
    return u8("O caminho do arquivo ini remoto é inexistente ou inválido! Configure os parâmetros locais de forma "
              "que, caso esta máquina seja uma estação secundária, exista um caminho válido no parâmetro \"Pasta do "
              "QUORVELLE na máquina principal\" e depois retorne a este aplicativo.");
}

} // namespace

TdmGensetter::Localizacao TdmGensetter::Localiza(const ProgramFolder &pasta)
{
    const LocalSettings local(pasta, SettingsReader::Gensetter);
    if (!local.exists())
        return {{}, semArquivo()};
    const QString tipo = local.TipoEstacao();
    // A secondary station without the principal folder gets its own message; this has to be tested
    // before the path is built, or the general one below would hide the reason.
    if (tipo == QLatin1String("S") && local.CaminhoPastaMaqPrincipal().trimmed().isEmpty())
        return {{}, SharedSettings::MensagemSemPastaPrincipal() + u8(" Informe-a e depois retorne a este aplicativo.")};
    const QString caminho = pasta.SharedSettingsPath(tipo, local.CaminhoPastaMaqPrincipal());
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return {{}, semArquivo()};
    const SharedSettings remoto(caminho, pasta, SettingsReader::Gensetter);
    // An existing file still has to hold the church name key to count as the shared settings; the
    // key's presence is tested, not its value.
    if (!remoto.ini().ValueExists(QString::fromLatin1(SharedKeys::NomeIgreja.section),
                                  QString::fromLatin1(SharedKeys::NomeIgreja.key)))
        return {{}, u8("Arquivo de inicialização não encontrado!")};
    return {caminho, {}};
}

QString TdmGensetter::VerificaIntervalo(const QString &texto)
{
    bool ok = false;
    // Text that is no whole number leaves ok false: " 100 " passes after trimming, while "99" and
    // "100.5" are refused.
    const int intervalo = texto.trimmed().toInt(&ok);
    return ok && intervalo >= 100
               ? QString()
               : u8("Você deve colocar um número inteiro maior que 100 no intervalo de envio de e-mails");
}

QString TdmGensetter::PerguntaDaPastaDeBackup(const QString &texto)
{
    if (QFileInfo(texto).isDir())
        return {};
    const QString motivo =
        texto.trimmed().isEmpty()
            ? u8("Caminho da pasta para backup vazio!")
            : u8("O caminho da pasta para backup do banco de dados não é um caminho válido.É possível que não seja "
                 "válido no porque correspnde a uma unidade externa (pen drive, HD externo, etc.) que não esteja "
                 "conectado à máquina no momento.");
    return motivo + u8("Deseja salvar assim mesmo?");
}

QString TdmGensetter::TextoDoGenero(const QString &genero)
{
    // Anything but "M" reads as "Feminino".
    return genero == QLatin1String("M") ? u8("Masculino") : u8("Feminino");
}

void TdmGensetter::GravaComponente(SharedSettings &remoto, const QString &palavra)
{
    remoto.Write(SharedKeys::NomeComponente, palavra);
    remoto.ini().DeleteKey(QString::fromLatin1(SharedKeys::NomeComponenteDeCelula.section),
                           QString::fromLatin1(SharedKeys::NomeComponenteDeCelula.key));
}

void TdmGensetter::GravaConfirmacao(SharedSettings &remoto)
{
    remoto.Write(SharedKeys::JaConfigurou, true);
}
