#include "Tools/Shared/CommandIcon.h"

#include <QRegularExpression>

namespace orv {

const QList<CommandIcon>& CommandIcon::all()
{
    static const QList<CommandIcon> icons{
        {"claude", "Claude", 0xD97757},
        {"codex", "Codex", 0x1A1A1A},
        {"gemini", "Gemini", 0x4285F4},
        {"copilot", "Copilot", 0x6B5CE8},
        {"cursor", "Cursor", 0x474747},
        {"windsurf", "Windsurf", 0x009E94},
        {"grok", "Grok", 0x0D0D0D},
        {"ollama", "Ollama", 0x595959},
        terminal(),

        {"ai21", "AI21", 0xD81B60},
        {"anthropic", "Anthropic", 0xD97757},
        {"aws", "AWS", 0xFF9900},
        {"azure", "Azure", 0x0078D4},
        {"baichuan", "Baichuan", 0xFF6933},
        {"bedrock", "Bedrock", 0x01A88C},
        {"cline", "Cline", 0x7B68EE},
        {"cohere", "Cohere", 0x39594D},
        {"comfyui", "ComfyUI", 0x2D3E50},
        {"coze", "Coze", 0x4D53E8},
        {"crewai", "CrewAI", 0xFF5A50},
        {"deepseek", "DeepSeek", 0x4D6BFE},
        {"devin", "Devin", 0x2563EB},
        {"dify", "Dify", 0x1C64F2},
        {"doubao", "Doubao", 0x1E5EFF},
        {"fireworks", "Fireworks AI", 0x6720FF},
        {"flux", "Flux", 0x1A1A1A},
        {"gemma", "Gemma", 0x2E96FF},
        {"github", "GitHub", 0x24292F},
        {"groq", "Groq", 0xF55036},
        {"huggingface", "Hugging Face", 0xE6A817},
        {"kimi", "Kimi", 0x16191E},
        {"kiro", "Kiro", 0x8B5CF6},
        {"langchain", "LangChain", 0x1C3C3C},
        {"llamaindex", "LlamaIndex", 0xB051D3},
        {"lmstudio", "LM Studio", 0x4338CA},
        {"lovable", "Lovable", 0xFF4F81},
        {"manus", "Manus", 0x1A1A1A},
        {"meta", "Meta", 0x0668E1},
        {"microsoft", "Microsoft", 0x737373},
        {"midjourney", "Midjourney", 0x1A1A2E},
        {"minimax", "MiniMax", 0xF23F5D},
        {"mistral", "Mistral", 0xFA520F},
        {"moonshot", "Moonshot", 0x16191E},
        {"n8n", "n8n", 0xEA4B71},
        {"nousresearch", "Nous Research", 0x4A5568},
        {"nvidia", "NVIDIA", 0x76B900},
        {"openai", "OpenAI", 0x0F0F0F},
        {"openrouter", "OpenRouter", 0x6467F2},
        {"perplexity", "Perplexity", 0x20808D},
        {"phind", "Phind", 0x5A67D8},
        {"qwen", "Qwen", 0x615CED},
        {"replit", "Replit", 0xF26207},
        {"stability", "Stability AI", 0x7C3AED},
        {"stepfun", "StepFun", 0x0066FF},
        {"together", "Together AI", 0x0F6FFF},
        {"trae", "Trae", 0xF5484D},
        {"v0", "v0", 0x111111},
        {"vercel", "Vercel", 0x0A0A0A},
        {"vllm", "vLLM", 0x4C8BF5},
        {"xai", "xAI", 0x0A0A0A},
        {"yi", "Yi", 0x00A67E},
        {"zhipu", "Zhipu", 0x3859FF},
    };
    return icons;
}

const CommandIcon& CommandIcon::terminal()
{
    static const CommandIcon icon{"terminal", "Terminal", 0x293040};
    return icon;
}

const CommandIcon& CommandIcon::find(const std::optional<QString>& id)
{
    const auto found = std::ranges::find(all(), id.value_or(QString()), &CommandIcon::id);
    return found == all().end() ? terminal() : *found;
}

QString CommandIcon::infer(const QString& command)
{
    static const QRegularExpression separators(R"([^\p{L}\p{M}\p{N}]+)");
    const QStringList words = command.toLower().split(separators, Qt::SkipEmptyParts);
    for (const CommandIcon& icon : all()) {
        if (icon != terminal() && words.contains(icon.id))
            return icon.id;
    }
    return terminal().id;
}

} // namespace orv
