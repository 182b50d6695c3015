#include "report/SheetMetadata.h"

#include "files/ProgramInfo.h"
#include "model/SemObjs.h"

#include <QDateTime>
#include <QPdfWriter>

namespace {

QString Xml(const QString &Text)
{
    return Text.toHtmlEscaped();
}

// A language alternative with the one default entry, as dc:title and
// dc:description are typed.
QString Alternative(const char *Property, const QString &Text)
{
    return QStringLiteral("<%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></%1>")
        .arg(QLatin1String(Property), Xml(Text));
}

} // namespace

void DescribeSheetPdf(QPdfWriter &Writer, const TSemaphoreObject &Project, const QString &Title)
{
    const QString Creator =
        QStringLiteral("Lumivar ") + QString::fromUtf8(ProgramInfo::ProductVersion);
    // Qt's own words in the information dictionary, which an archival PDF's
    // metadata must repeat: the producer and the time the writer starts.
    const QString Producer = QStringLiteral("Qt " QT_VERSION_STR);
    const QString Now = QDateTime::currentDateTime().toString(Qt::ISODate);
    Writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    Writer.setTitle(Title);
    Writer.setCreator(Creator);

    // Qt 6.4's writer has no author and no subject of its own: given metadata
    // replaces what it would write, so it carries the archival marks too.
    const QString Author = QString::fromStdString(Project.Identity().Author);
    const QString Subject = QString::fromStdString(Project.Identity().Intersection);
    QString Dc = Alternative("dc:title", Title);
    if (!Author.isEmpty())
        Dc += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>")
                  .arg(Xml(Author));
    if (!Subject.isEmpty())
        Dc += Alternative("dc:description", Subject);
    const QString Xmp =
        QStringLiteral(
            "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
            "%1</rdf:Description>\n"
            "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
            "xmp:CreatorTool=\"%2\" xmp:CreateDate=\"%3\" xmp:ModifyDate=\"%3\"/>\n"
            "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" "
            "pdf:Producer=\"%4\"/>\n"
            "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" "
            "pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>\n"
            "</rdf:RDF>\n"
            "</x:xmpmeta>\n"
            "<?xpacket end=\"w\"?>")
            .arg(Dc, Xml(Creator), Now, Xml(Producer));
    Writer.setDocumentXmpMetadata(Xmp.toUtf8());
}
