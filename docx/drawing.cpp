#include <string>

#include "chart/chart.h"
#include "base/concat.h"
#include "docx/parts.h"

namespace tesvan {

namespace {

std::string Extent(std::string_view element, const std::string& cx, const std::string& cy) {
    return Concat("<", element, " cx=\"", cx, "\" cy=\"", cy, "\"/>");
}

std::string NonVisualProperties(const std::string& id, std::string_view fileName) {
    return Concat("<pic:nvPicPr><pic:cNvPr id=\"", id, "\" name=\"", fileName, "\"/><pic:cNvPicPr/></pic:nvPicPr>");
}

std::string BlipFill(const std::string& id) {
    return Concat("<pic:blipFill><a:blip r:embed=\"rIdImg", id,
                  "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>");
}

std::string ShapeProperties(const std::string& cx, const std::string& cy) {
    return Concat("<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>", Extent("a:ext", cx, cy),
                  "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>");
}

std::string Picture(const std::string& n, const std::string& id, std::string_view fileName, const std::string& cx,
                    const std::string& cy) {
    return Concat("<pic:pic>", NonVisualProperties(id, fileName), BlipFill(n), ShapeProperties(cx, cy), "</pic:pic>");
}

std::string Graphic(std::string_view uri, std::string_view data) {
    return Concat("<a:graphic><a:graphicData uri=\"", uri, "\">", data, "</a:graphicData></a:graphic>");
}

// The document declares no c prefix, so that a document without charts stays as it was.
std::string ChartReference(const std::string& n) {
    return Concat("<c:chart xmlns:c=\"", kNsChart, "\" r:id=\"rIdChart", n, "\"/>");
}

std::string InlineRun(const std::string& cx, const std::string& cy, const std::string& docPr,
                      std::string_view frameProperties, const std::string& graphic) {
    return Concat("<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">",
                  Extent("wp:extent", cx, cy), docPr, frameProperties, graphic, "</wp:inline></w:drawing></w:r>");
}

std::string DocPr(int docPrId, std::string_view name) {
    return Concat("<wp:docPr id=\"", std::to_string(docPrId), "\" name=\"", name, "\"/>");
}

}  // namespace

std::string PictureRun(int n, int docPrId, std::string_view fileName, long long cx, long long cy) {
    const std::string number = std::to_string(n);
    const std::string width = std::to_string(cx);
    const std::string height = std::to_string(cy);
    return InlineRun(width, height, DocPr(docPrId, Concat("Slika ", number)),
                     "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>",
                     Graphic(kNsPicture, Picture(number, std::to_string(docPrId), fileName, width, height)));
}

std::string ChartRun(int n, int docPrId, long long cx, long long cy) {
    const std::string number = std::to_string(n);
    return InlineRun(std::to_string(cx), std::to_string(cy), DocPr(docPrId, Concat("Grafikon ", number)),
                     "<wp:cNvGraphicFramePr/>", Graphic(kNsChart, ChartReference(number)));
}

}  // namespace tesvan
