/*
 * Keeps the weekday and time rows of a team in DiasTurma and supplies the names and defaults for
 * them. Weekdays travel as the text "1" to "7", and kNomes is indexed by that number less one.
 * Grava runs its checks before it writes. A row is found again by team, weekday and time together,
 * so a change needs the values it had before.
 */
#include "teams/DiasTurma.h"

#include "core/db/JetConnection.h"

namespace {

const char *const kNomes[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// The time box shows its mask when nothing was typed.
bool horarioVazio(const QString &horario)
{
    // "__:__" becomes empty once the underscores and the colon are gone; "20:00" leaves "2000" and
    // counts as typed.
    QString t = horario;
    return t.remove(QLatin1Char('_')).remove(QLatin1Char(':')).trimmed().isEmpty();
}

void recusa(QString *campo, const char *nome)
{
    // The caller may pass null when it does not need the box's name.
    if (campo)
        *campo = QString::fromLatin1(nome);
}

} // namespace

DiasTurma::DiasTurma(JetConnection &db, MessageService &messages) : m_db(db), m_mensagens(messages) {}

DiasTurma::Dia DiasTurma::Padrao(bool celula)
{
    return celula ? Dia{QStringLiteral("3"), QStringLiteral("20:00")} : Dia{QStringLiteral("1"), QStringLiteral("09:00")};
}

QString DiasTurma::DiaExtenso(const QString &diaDaSemana)
{
    bool ok = false;
    const int dia = diaDaSemana.toInt(&ok);
    // "3" gives kNomes[2], "Terça"; "0", "8" and text that is no number give an empty string, so
    // the index stays in range. The accented names need fromUtf8.
    return ok && dia >= 1 && dia <= 7 ? QString::fromUtf8(kNomes[dia - 1]) : QString();
}

QVector<QPair<QString, QString>> DiasTurma::DiasDaSemana()
{
    QVector<QPair<QString, QString>> dias;
    for (int d = 1; d <= 7; ++d)
        dias.append({QString::number(d), QString::fromUtf8(kNomes[d - 1])});
    return dias;
}

QVector<DiasTurma::Dia> DiasTurma::Lista(int equipe) const
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT DiaDaSemana, Horario FROM DiasTurma WHERE CodEquipe = :e "
                                                      "ORDER BY DiaDaSemana, Horario"),
                                       {{QStringLiteral("e"), equipe}});
    QVector<Dia> dias;
    for (int i = 0; i < rs.RecordCount(); ++i)
        dias.append({rs.text(i, 0), rs.text(i, 1)});
    return dias;
}

bool DiasTurma::TemDia(int equipe, int diaDaSemana) const
{
    // The number is bound as text, the form in which Grava writes the weekday.
    return m_db.Scalar(QStringLiteral("SELECT Count(*) FROM DiasTurma WHERE CodEquipe = :e AND DiaDaSemana = :d"),
                       {{QStringLiteral("e"), equipe}, {QStringLiteral("d"), QString::number(diaDaSemana)}})
               .toInt()
        > 0;
}

bool DiasTurma::Grava(int equipe, const Dia &dia, const std::optional<Dia> &original, QString *campo)
{
    // No original means a new row, the one case in which the weekday is looked up among those
    // already stored.
    if (!original) {
        if (TemDia(equipe, dia.diaDaSemana.toInt())) {
            m_mensagens.Mostra(QStringLiteral("Este dia da semana já foi cadastrado para esta turma!"));
            recusa(campo, "DiaDaSemana");
            return false;
        }
    } else if (m_mensagens.CampoVazio(QStringLiteral("Dia da semana"), dia.diaDaSemana)) {
        recusa(campo, "DiaDaSemana");
        return false;
    }
    if (horarioVazio(dia.horario)) {
        // The mask itself is not empty text, so an empty string is handed over for the message.
        m_mensagens.CampoVazio(QStringLiteral("Horário"), QString());
        recusa(campo, "Horario");
        return false;
    }
    QVariantMap p{{QStringLiteral("e"), equipe}, {QStringLiteral("d"), dia.diaDaSemana}, {QStringLiteral("h"), dia.horario}};
    if (!original) {
        m_db.Execute(QStringLiteral("INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (:e, :d, :h)"), p);
        return true;
    }
    // The old values take their own names because :d and :h already carry the new ones in the same
    // statement.
    p.insert(QStringLiteral("d0"), original->diaDaSemana);
    p.insert(QStringLiteral("h0"), original->horario);
    m_db.Execute(QStringLiteral("UPDATE DiasTurma SET DiaDaSemana = :d, Horario = :h "
                                "WHERE CodEquipe = :e AND DiaDaSemana = :d0 AND Horario = :h0"),
                 p);
    return true;
}

bool DiasTurma::Exclui(int equipe, const Dia &dia)
{
    if (!m_mensagens.Confirma(QStringLiteral("Confirma a exclusão da data/hora selecionada?")))
        return false;
    // All three conditions are needed: the team alone would remove its whole timetable.
    m_db.Execute(QStringLiteral("DELETE FROM DiasTurma WHERE CodEquipe = :e AND DiaDaSemana = :d AND Horario = :h"),
                 {{QStringLiteral("e"), equipe}, {QStringLiteral("d"), dia.diaDaSemana}, {QStringLiteral("h"), dia.horario}});
    return true;
}
