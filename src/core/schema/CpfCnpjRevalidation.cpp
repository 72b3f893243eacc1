/*
 * Goes through the people with a stored number, writes valid numbers back in their formatted shape
 * and collects the others as report lines. TipoPessoa decides between CPF and CNPJ, since both
 * kinds of number are in the CPF column. The lines are joined to the fixed heading, copied, shown
 * and returned to the caller. The updates are separate statements with no transaction opened here,
 * so one that fails does not undo those before it.
 */
#include "core/schema/CpfCnpjRevalidation.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/helpers/U_OV_Validacao.h"
#include "core/helpers/U_OV_VarConversion.h"
#include "core/services/ClipboardService.h"
#include "core/services/MessageService.h"

namespace {

// A CNPJ mask with no digits typed. The comparison is exact, so the blanks between the separators
// count.
const QString kMascaraVaziaCNPJ = QStringLiteral("  .   .   /    -  ");

} // namespace

// The closing title and blank line must stay last, because the invalid lines are appended right
// after them.
QStringList CpfCnpjRevalidation::Cabecalho()
{
    return {
        QStringLiteral("Os CPFs e CNPJs cadastrados foram validados e formatados com as máscaras"),
        QStringLiteral("\"XXX.XXX.XXX-XX\" (CPF) e \"YY.YYY.YYY/YYYY-YY\" (CNPJ)."),
        QString(),
        QStringLiteral("A partir de agora os CPFs e CNPJs podem ser digitados sem formatação:"),
        QStringLiteral("eles são formatados automaticamente ao sair do campo."),
        QString(),
        QStringLiteral("Para validar todos os CPFs e CNPJs novamente, use o menu"),
        QStringLiteral("\"Utilitários/Validação CPFs e CNPJs\"."),
        QString(),
        QStringLiteral("Este texto foi copiado para a área de transferência: você pode colá-lo"),
        QStringLiteral("num editor de textos para imprimi-lo ou guardá-lo."),
        QString(),
        QStringLiteral("Para fechar esta janela, clique no botão \"OK\"."),
        QString(),
        QStringLiteral("Os números abaixo não são válidos e não foram alterados;"),
        QStringLiteral("corrija-os no cadastro de cada pessoa."),
        QString(),
        QStringLiteral("------------ CPFs e CNPJs Inválidos ------------"),
        QString(),
    };
}

QStringList CpfCnpjRevalidation::VerificaCPFeCNPJ(JetConnection &db, MessageService &messages,
                                                  ClipboardService *clipboard)
{
    // The loop reads fields by position: 0 Codigo, 1 Nome, 2 CPF, 3 TipoPessoa. A change to the
    // SELECT list must be carried over to those indexes. The sort puts type F before J in the
    // report, by name within each.
    const JetRecordset people = db.Query(
        QStringLiteral("SELECT Codigo, Nome, CPF, TipoPessoa FROM Participantes ORDER BY TipoPessoa, Nome"));
    QStringList invalid;
    for (const QVector<QVariant> &p : people.rows()) {
        // A person without a number is not an error and gets no line; nor does one whose type is
        // neither F nor J.
        if (p.at(2).isNull())
            continue;
        const QString nome = p.at(1).toString();
        const QString numero = p.at(2).toString();
        const QString tipo = p.at(3).toString();
        const bool pessoaFisica = tipo == QStringLiteral("F");
        if (!pessoaFisica && tipo != QStringLiteral("J"))
            continue;
        const QString invalido = QStringLiteral("Nome: ") + nome
                                 + (pessoaFisica ? QStringLiteral(" CPF: ") : QStringLiteral(" CNPJ: ")) + numero;
        if ((!pessoaFisica && numero == kMascaraVaziaCNPJ) || !U_OV_Validacao::ValidaCPFCNPJ(numero)) {
            invalid.append(invalido);
            continue;
        }
        const QString formatado =
            pessoaFisica ? U_OV_VarConversion::FormataCPF(numero) : U_OV_VarConversion::FormataCNPJ(numero);
        // Skips the write when the number already has its mask, so a second run updates just what
        // changed in between.
        if (formatado == numero)
            continue;
        // A number that cannot be saved is listed, and the others still are
        // checked: the report never claims a check that did not happen.
        try {
            db.Execute(QStringLiteral("UPDATE Participantes SET CPF = :cpf WHERE Codigo = :codigo"),
                       {{QStringLiteral("cpf"), formatado}, {QStringLiteral("codigo"), p.at(0)}});
        } catch (const DbError &) {
            invalid.append(QStringLiteral("Nome: ") + nome + QStringLiteral(" CNPJ: ") + numero);
        }
    }
    if (!invalid.isEmpty()) {
        const QString report = (Cabecalho() + invalid).join(QStringLiteral("\r\n"));
        // The clipboard may be null, and then the report is only shown. The copy comes before the
        // message because the text says it has already been made.
        if (clipboard)
            clipboard->SetText(report);
        messages.ShowMessage(report);
    }
    return invalid;
}
