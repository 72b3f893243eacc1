// Makes a manual: the help pages given, in order, in one PDF, each page of
// help starting on a new sheet. Used by the build; the program never runs it.
//   quorvelle_helppdf <manual.pdf> <title> <page.htm>...
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

// The body of a help page; empty when the page cannot be read.
QString corpo(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption
                                             | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = body.match(html);
    return m.hasMatch() ? m.captured(1) : html;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "uso: quorvelle_helppdf <manual.pdf> <título> <página.htm>...\n");
        return 2;
    }
    QString html = QStringLiteral("<h1 style=\"font-size: 24pt\">") + args.at(2).toHtmlEscaped()
                   + QStringLiteral("</h1><p>QUORVELLE</p>");
    for (int i = 3; i < args.size(); ++i) {
        const QString pagina = corpo(args.at(i));
        if (pagina.trimmed().isEmpty()) {
            std::fprintf(stderr, "quorvelle_helppdf: não foi possível ler %s\n", qPrintable(args.at(i)));
            return 1;
        }
        html += QStringLiteral("<div style=\"page-break-before: always\">") + pagina + QStringLiteral("</div>");
    }
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setHtml(html);
    QPdfWriter pdf(args.at(1));
    pdf.setTitle(args.at(2));
    pdf.setCreator(QStringLiteral("QUORVELLE"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    doc.print(&pdf);
    return 0;
}
