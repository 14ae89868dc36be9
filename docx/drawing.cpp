#include <string>

#include "docx/concat.h"
#include "docx/parts.h"

namespace tesvan {

namespace {

std::string Extent(std::string_view element, const std::string& cx, const std::string& cy)
{
    return Concat("<", element, " cx=\"", cx, "\" cy=\"", cy, "\"/>");
}

std::string NonVisualProperties(const std::string& id, std::string_view fileName)
{
    return Concat("<pic:nvPicPr><pic:cNvPr id=\"", id, "\" name=\"", fileName, "\"/><pic:cNvPicPr/></pic:nvPicPr>");
}

std::string BlipFill(const std::string& id)
{
    return Concat("<pic:blipFill><a:blip r:embed=\"rIdImg", id,
                  "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>");
}

std::string ShapeProperties(const std::string& cx, const std::string& cy)
{
    return Concat("<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>", Extent("a:ext", cx, cy),
                  "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>");
}

std::string Graphic(const std::string& id, std::string_view fileName, const std::string& cx, const std::string& cy)
{
    return Concat("<a:graphic><a:graphicData uri=\"", kNsPicture, "\"><pic:pic>", NonVisualProperties(id, fileName),
                  BlipFill(id), ShapeProperties(cx, cy), "</pic:pic></a:graphicData></a:graphic>");
}

}  // namespace

std::string PictureRun(int n, std::string_view fileName, long long cx, long long cy)
{
    const std::string id = std::to_string(n);
    const std::string width = std::to_string(cx);
    const std::string height = std::to_string(cy);
    return Concat("<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">",
                  Extent("wp:extent", width, height), "<wp:docPr id=\"", id, "\" name=\"Slika ", id, "\"/>",
                  "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>",
                  Graphic(id, fileName, width, height), "</wp:inline></w:drawing></w:r>");
}

}  // namespace tesvan
