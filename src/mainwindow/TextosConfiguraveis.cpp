/*
 * Builds, from the settings, the texts that depend on configured words, and leaves putting them on
 * the controls to the caller. TextosCelula pairs object names with captions or hints, while
 * NiveisDenominacao tells which denomination levels are shown and with what label.
 * AlturaBevelMovimentacao takes that second list and relies on its order. No state is kept between
 * calls.
 */
#include "mainwindow/TextosConfiguraveis.h"

#include "core/helpers/U_OV_VarConversion.h"
#include "core/mainsettings/TMainSettings.h"

QList<TextosConfiguraveis::Texto> TextosConfiguraveis::TextosCelula(const TMainSettings &settings)
{
    const QString S = settings.NomeCelulaSingular();
    const QString P = settings.NomeCelulaPlural();
    // The article doubles as the gender ending of the words around it, so it is glued on without a
    // space: with "a", "criad" becomes "criada" and "n" becomes "na"; with "o" they become
    // "criado" and "no". If it were still empty, the texts would come out cut, such as "criad".
    const QString a = settings.ArtigoDefCelula();
    // Lower case is for the word in the middle of a sentence, as in the hints; captions mostly use
    // the word as configured.
    const QString s = S.toLower();
    const auto caption = [](const QString &object, const QString &text) {
        return Texto{object, Tipo::Caption, text};
    };
    const auto hint = [](const QString &object, const QString &text) {
        return Texto{object, Tipo::Hint, text};
    };
    // Each entry is keyed by an object name, which must match the control's name exactly, odd
    // spellings included, or the text finds no target. With the words "Grupo" and "Grupos" and the
    // article "o", mniCelulasPresencaNaCelula reads "Presenças no Grupo..." and dbchkCelulaAtiva
    // hints "Indica se o grupo está ativo ou não".
    return {
        caption(QStringLiteral("Clulas2"), P),
        caption(QStringLiteral("mniRelatCelulas"), P),
        caption(QStringLiteral("Clula1"), P + QStringLiteral("...")),
        caption(QStringLiteral("lblCelulaCriada"), S + QStringLiteral(" criad") + a),
        caption(QStringLiteral("mniGrafCelulasDistribPorCelulas"), QStringLiteral("Por ") + P + QStringLiteral("...")),
        caption(QStringLiteral("mniMembrosQueNaoPertencemaCelulas"), QStringLiteral("Membros Que Não Pertencem a ") + P),
        caption(QStringLiteral("mniMembrosQueNaoFrequentamCelulas"),
                QStringLiteral("Membros Que Não Frequentam ") + P + QStringLiteral("...")),
        caption(QStringLiteral("mniTabeladePresencaEmCelulas"),
                QStringLiteral("Tabela de Presença em ") + P + QStringLiteral(" (Excel)...")),
        caption(QStringLiteral("mniGrafCelulasDistribuicaodeParticipantesporVnculoUmaCelula"),
                QStringLiteral("Vínculo (1 ") + S + QStringLiteral(")...")),
        caption(QStringLiteral("mniCelulasExistentes"), P + QStringLiteral(" Existentes...")),
        caption(QStringLiteral("mniCelulasPresencaNaCelula"),
                QStringLiteral("Presenças n") + a + QLatin1Char(' ') + S + QStringLiteral("...")),
        caption(QStringLiteral("ppLblReletCelulasExistentes"), P + QStringLiteral(" Existentes")),
        caption(QStringLiteral("lblCelulaQueOriginou"),
                U_OV_VarConversion::PrimeiraLetraDaFraseMaiscula(S) + QStringLiteral(" que originou")),
        caption(QStringLiteral("lblLiderCelula"),
                QStringLiteral("Lider (participante d") + a + QLatin1Char(' ') + s + QLatin1Char(')')),
        hint(QStringLiteral("dbchkCelulaAtiva"),
             QStringLiteral("Indica se ") + a + QLatin1Char(' ') + s + QStringLiteral(" está ativ") + a
                 + QStringLiteral(" ou não")),
        hint(QStringLiteral("dblcCelulaFilha"),
             QStringLiteral("Nome d") + a + QLatin1Char(' ') + s + QStringLiteral(" criad") + a
                 + QStringLiteral("  a partir da multiplicação d") + a + QLatin1Char(' ') + s
                 + QStringLiteral(" selecionad") + a),
        hint(QStringLiteral("dblcLiderNaMultiplicacao"),
             QStringLiteral("Líder no momento da multiplicação d") + a + QLatin1Char(' ') + s),
        hint(QStringLiteral("dbedtNumMembrosNaMultiplicacao"),
             QStringLiteral("Número de membros d") + a + QLatin1Char(' ') + s + QStringLiteral(" original")),
        hint(QStringLiteral("dbedtNumMembrosNovaCelula"),
             QStringLiteral("Número de membros d") + a + QStringLiteral(" nov") + a + QLatin1Char(' ') + s),
        caption(QStringLiteral("lblNovaCelula"), QStringLiteral("Nov") + a + QLatin1Char(' ') + S),
        caption(QStringLiteral("ppRelatCelulasExistentesAtiva"), QStringLiteral("Ativ") + a),
        caption(QStringLiteral("ppRelatCelulasExistentesCriadaEm"), QStringLiteral("Criad") + a + QStringLiteral(" em")),
        caption(QStringLiteral("ppRelatCelulasExistentesExtinta"), QStringLiteral("Extint") + a + QStringLiteral(" em")),
        caption(QStringLiteral("ppRelatCelulasExistentesCriadaAPartirDe"),
                QStringLiteral("Criad") + a + QStringLiteral(" a partir de")),
        caption(QStringLiteral("ppLblEstatPresencaInicioNaEquipe"),
                QStringLiteral("Iníc. n") + a + QLatin1Char(' ') + S),
    };
}

QList<TextosConfiguraveis::NivelDenominacao> TextosConfiguraveis::NiveisDenominacao(const TMainSettings &settings)
{
    const auto nivel = [](const QString &word, const QString &marker, const QString &label, const QString &edit) {
        // A level whose word still equals its marker is not in use, so visivel is false; any other
        // word shows it. The caption is the word plus a colon, "Setor" giving "Setor:", and is
        // filled in even for a hidden level.
        return NivelDenominacao{label, edit, word != marker, word + QLatin1Char(':')};
    };
    // The order is a contract: AlturaBevelMovimentacao reads these entries by index, 0 regional, 1
    // estadual, 2 microregiao.
    return {
        nivel(settings.Regional(), TMainSettings::MarcadorRegional(), QStringLiteral("lblRegional"),
              QStringLiteral("dbedtConvSinodo")),
        nivel(settings.Estadual(), TMainSettings::MarcadorEstadual(), QStringLiteral("lblDistrital"),
              QStringLiteral("dbedtAssocPresbit")),
        nivel(settings.Microregiao(), TMainSettings::MarcadorMicroregiao(), QStringLiteral("lblMicroregiao"),
              QStringLiteral("dbedtMicroregiao")),
    };
}

int TextosConfiguraveis::AlturaBevelMovimentacao(const QList<NivelDenominacao> &levels)
{
    // The test runs from the last level back, so the lowest one shown decides the height: levels 0
    // and 2 visible with 1 hidden still give 232, since the space of the hidden one is kept.
    // value() returns a default entry, with visivel false, for an index past the end, so a short
    // or empty list falls through to 150.
    if (levels.value(2).visivel)
        return 232;
    if (levels.value(1).visivel)
        return 204;
    if (levels.value(0).visivel)
        return 176;
    return 150;
}
